#include "update/SeverConsts.h"

#include <cstdio>
#include <utility>

#include "core/Language.h"
#include "platform/libOS.h"
#include "update/UpdatePaths.h"

namespace {

const char* messageKeyOf(SeverConsts::ERROR_MESSAGE_DOWNLOAD_CODE code) {
    switch (code) {
        case SeverConsts::kServerListUnreadable:
        case SeverConsts::kServerListInvalid:
        case SeverConsts::kServerListFailed: return "@SeverConstsSeverFileFailedMsg";
        case SeverConsts::kUpdateListUnreadable:
        case SeverConsts::kUpdateListInvalid: return "@SeverConstsUpdateFileFailedMsg";
        case SeverConsts::kUpdateListFailed: return "@UpdateFileListException";
        case SeverConsts::kUpdateListOfOtherVersion: return "@SeverConstsFileDiffMsg";
        case SeverConsts::kNotEnoughSpace: return "@NotEnoughSpaceForUpdateMsg";
        default: return "@UpdateFileListFailed";
    }
}

}  // namespace

SeverConsts::SeverConsts() {
    if (!configName().empty()) chooseConfiguration();
}

SeverConsts::~SeverConsts() { exitServerConst(); }

void SeverConsts::init(const std::string& configFileName) {
    mListState = ListState::NotStarted;
    mUpdateState = UpdateState::NotStarted;
    mVersionCleared = false;
    mServerList.defaultServerId = ServerList::kNoServer;
    mServerList.updateByteSize = 0;
    mPendingFiles.clear();
    mFilesAwaitQueueing = false;
    mUpdateSize = mRequestedBytes = mDownloadedBytes = 0;

    libOS::Get()->registerListener(this);
    CurlDownload::Get()->addListener(this);
    std::remove(updatePaths::serverList().c_str());
    std::remove(updatePaths::updateList().c_str());

    configName() = configFileName;
    chooseConfiguration();
}

void SeverConsts::exitServerConst() {
    if (CurlDownload* downloads = CurlDownload::Existing()) downloads->removeListener(this);
    if (libOS* os = libOS::Existing()) os->removeListener(this);
}

void SeverConsts::update() {
    CurlDownload::Get()->update();
    if (std::exchange(mFilesAwaitQueueing, false)) _downloadFiles();
}

void SeverConsts::downloaded(const std::string& /*url*/, const std::string& path) {
    if (path == updatePaths::serverList()) {
        _parseSeverFile(path);
    } else if (path == updatePaths::updateList()) {
        _parseUpdateFile(path);
    } else {
        onFileEnded(path, true);
    }
}

void SeverConsts::downloadFailed(const std::string& /*url*/, const std::string& path, DownloadFailure failure) {
    if (path == updatePaths::serverList()) {
        onServerListFailed(failure);
    } else if (path == updatePaths::updateList()) {
        onUpdateListFailed(failure);
    } else {
        onFileEnded(path, false);
    }
}

void SeverConsts::_retryShowDownFaildMsgBox(FileType type, ERROR_MESSAGE_DOWNLOAD_CODE code) const {
    libOS& os = *libOS::Get();
    const Language& language = *Language::Get();
    if (os.getNetWork() == kNoNetwork) {
        const bool isServerList = type == FileType::ServerList;
        os.showMessagebox(language.getString("@NoNetWork"), isServerList ? kServerListNoNetwork : kUpdateNoNetwork);
    } else {
        const std::string file = type == FileType::UpdateFiles ? mFailedFileName : "";
        os.showMessagebox(language.getString(messageKeyOf(code)) + file + '[' + std::to_string(code) + ']',
                          code == kUpdateListFailed ? kGiveUpUpdate : code);
    }
}

void SeverConsts::onMessageboxEnter(int tag) {
    if (tag >= kServerListNoNetwork && tag <= kServerListFailed) {
        start();
    } else if (tag >= kUpdateNoNetwork && tag <= kUpdateListOfOtherVersion) {
        _retryUpdateFile();
    } else if (tag == kNotEnoughSpace || tag == kGiveUpUpdate) {
        mUpdateState = UpdateState::Failed;
    } else if (tag == kLastFileFailed || tag == kEarlierFileFailed) {
        retryFailedFiles();
    }
}
