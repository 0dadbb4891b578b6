/*
 * Fetches the server list and decides from it whether the client is current, can update its
 * resources or needs a new package. The outcome is left in mListState. A list that cannot be used
 * leads to the backup address first, and to a message only if there is none left to try; a failed
 * connection is reported a limited number of times before the backup gets its turn.
 */
#include <cstdio>

#include "core/Language.h"
#include "core/files/GameFiles.h"
#include "platform/libPlatformManager.h"
#include "update/SeverConsts.h"
#include "update/UpdatePaths.h"

void SeverConsts::start() {
    CurlDownload::Get()->downloadFile(withQuery(mConfig.serverListAddress), updatePaths::serverList());
    mListState = ListState::Downloading;
}

void SeverConsts::_parseSeverFile(const std::string& path) {
    const auto text = getFileData(path);
    if (!text) return rejectServerList(kServerListUnreadable);
    if (!mServerList.read(*text, libPlatformManager::getPlatform()->getClientChannel(), mPackageOffer)) {
        return rejectServerList(kServerListInvalid);
    }
    std::remove(path.c_str());
    Language::Get()->setString(Language::kAnnouncementKey, mServerList.announcementContent);
    mUpdateSize = mServerList.updateByteSize;

    // For example, a local "1.2.3" gives 10203 and a server's "1.3.0" gives 10300, so an update is
    // due.
    if (checkVersion(mConfig.localVersion) >= checkVersion(mServerList.serverVersion)) {
        mListState = ListState::Current;
    } else {
        mListState = mServerList.storeUpdate ? ListState::NewPackageNeeded : ListState::UpdateAvailable;
    }
}

void SeverConsts::onServerListFailed(DownloadFailure failure) {
    static int failures = 0;
    if (failure == DownloadFailure::HttpStatus) {
        // The server was reached and has no list: asking it again is of less use than asking the backup.
        rejectServerList(kServerListInvalid);
    } else if (failures < kReportedFailures) {
        ++failures;
        CurlDownload::Get()->reInit();
        _retryShowDownFaildMsgBox(FileType::ServerList, kServerListFailed);
    } else if (!_getSeversWithBackupAddress()) {
        mListState = ListState::Failed;
    }
}

void SeverConsts::rejectServerList(ERROR_MESSAGE_DOWNLOAD_CODE code) {
    if (_getSeversWithBackupAddress()) return;
    mListState = ListState::Unusable;
    _retryShowDownFaildMsgBox(FileType::ServerList, code);
}

bool SeverConsts::_getSeversWithBackupAddress() {
    // The backup becomes the address in use below, so the next call returns false here and a
    // failing backup is not asked for again and again.
    if (mConfig.backupAddress.empty() || mConfig.backupAddress == mConfig.serverListAddress) return false;
    mConfig.serverListAddress = mConfig.backupAddress;
    start();
    return true;
}
