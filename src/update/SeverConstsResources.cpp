/*
 * Carries out a resource update, from fetching the update list to putting the new version in
 * force. The list is checked and its files become the pending ones; each file that ends leaves
 * them, and the last one either finishes the update or reports the failures, which can then be
 * fetched again on their own. mUpdateState tells how far this has come. The order at the end
 * matters: configurations are released and the version is stored before the fallback configuration
 * goes.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "core/files/GameFiles.h"
#include "engine/base/Log.h"
#include "engine/text/BitmapFont.h"
#include "platform/libOS.h"
#include "update/SeverConsts.h"
#include "update/UpdatePaths.h"

namespace {

/// A configuration carries the version, so it waits under this ending until every other file has arrived. A process
/// that is killed before then still has the old version, and is offered the update again.
constexpr char kHeldEnding[] = ".held";

uint64_t totalSizeOf(const std::vector<UpdateFile>& files) {
    uint64_t total = 0;
    for (const UpdateFile& file : files) total += file.size;
    return total;
}

}  // namespace

void SeverConsts::updateResources() {
    // A repeated call returns here and cannot request the list twice. retryFailedFiles goes back
    // to NotStarted to get past this.
    if (mUpdateState != UpdateState::NotStarted) return;
    mUpdateState = UpdateState::Preparing;
    _retryUpdateFile();
}

void SeverConsts::_retryUpdateFile() {
    CurlDownload::Get()->downloadFile(withQuery(mServerList.updateAddress), updatePaths::updateList());
}

void SeverConsts::_parseUpdateFile(const std::string& path) {
    const auto text = getFileData(path);
    if (!text) return rejectUpdateList(kUpdateListUnreadable);
    auto list = UpdateList::parse(*text);
    if (!list) return rejectUpdateList(kUpdateListInvalid);
    // Versions are compared as numbers, so "1.2.3" and "x:1.2.3" are equal: both give 10203.
    if (checkVersion(list->version) != checkVersion(mServerList.serverVersion)) {
        return rejectUpdateList(kUpdateListOfOtherVersion);
    }
    std::remove(path.c_str());

    mUpdateSize = totalSizeOf(list->files);
    const uint64_t freeSpace = game_getFreeSpace();
    // A free space of 0 is not taken as too little, so the update goes on in that case.
    if (freeSpace != 0 && freeSpace < mUpdateSize) return rejectUpdateList(kNotEnoughSpace);
    if (!storeStartingVersion()) return failToStoreVersion();
    acceptFiles(std::move(list->files));
}

void SeverConsts::onUpdateListFailed(DownloadFailure failure) {
    // Counts over the whole run of the process; a success does not reset it. Once
    // kReportedFailures have been shown, the next failure sets Failed without a message.
    static int failures = 0;
    if (failure == DownloadFailure::HttpStatus) {
        rejectUpdateList(kUpdateListInvalid);
    } else if (failures < kReportedFailures) {
        ++failures;
        CurlDownload::Get()->reInit();
        _retryShowDownFaildMsgBox(FileType::UpdateList, kUpdateListFailed);
    } else {
        mUpdateState = UpdateState::Failed;
    }
}

void SeverConsts::rejectUpdateList(ERROR_MESSAGE_DOWNLOAD_CODE code) {
    mUpdateState = UpdateState::ListUnusable;
    _retryShowDownFaildMsgBox(FileType::UpdateList, code);
}

void SeverConsts::acceptFiles(std::vector<FILE_ATTRIBUTE> files) {
    mHeldFiles.clear();
    for (FILE_ATTRIBUTE& file : files) {
        file.localPath = updatePaths::directory() + '/' + file.remoteName;
        // Only the last step of the name is compared, so a configuration in a subfolder is held
        // too. mHeldFiles gets the final path, to which releaseHeldFiles adds the ending again.
        if (std::filesystem::path(file.remoteName).filename() == configName()) {
            mHeldFiles.insert(file.localPath);
            file.localPath += kHeldEnding;
        }
    }
    mPendingFiles = std::move(files);
    mFailedFiles.clear();
    mUpdateState = UpdateState::Preparing;
    _notifyFileCheckDone();
}

void SeverConsts::_downloadFiles() {
    mUpdateState = UpdateState::Downloading;
    mRequestedBytes = totalSizeOf(mPendingFiles);
    mDownloadedBytes = 0;
    for (const FILE_ATTRIBUTE& file : mPendingFiles) {
        if (file.checksum == 0) {
            CurlDownload::Get()->downloadFile(addressOf(file), file.localPath);
        } else {
            CurlDownload::Get()->downloadFile(addressOf(file), file.localPath, file.checksum);
        }
    }
    // Without a file there is no onFileEnded to finish the update.
    if (mPendingFiles.empty()) _finishUpdate();
}

void SeverConsts::onFileEnded(const std::string& path, bool arrived) {
    const auto file = std::find_if(mPendingFiles.begin(), mPendingFiles.end(),
                                   [&](const FILE_ATTRIBUTE& pending) { return pending.localPath == path; });
    if (file == mPendingFiles.end()) return;  // somebody else's download

    engine::log("SeverConsts: %s %s", file->remoteName.c_str(), arrived ? "has arrived" : "has failed");
    if (arrived) {
        mDownloadedBytes += file->size;
    } else {
        mFailedFileName = file->remoteName;
        // A copy, because the entry itself is erased below.
        mFailedFiles.push_back(*file);
    }
    mPendingFiles.erase(file);
    if (!mPendingFiles.empty()) return;

    // Failures are reported only when nothing is pending any more, so that one retry covers them
    // all. The code passed on tells whether the file that ended last failed itself or an earlier
    // one did.
    if (mFailedFiles.empty()) return _finishUpdate();
    if (arrived) mUpdateState = UpdateState::Preparing;
    _retryShowDownFaildMsgBox(FileType::UpdateFiles, arrived ? kEarlierFileFailed : kLastFileFailed);
}

void SeverConsts::retryFailedFiles() {
    // The exchange leaves mFailedFiles empty for the failures of the new round. If no file had
    // failed, the flow starts over with the update list.
    mPendingFiles = std::exchange(mFailedFiles, {});
    if (!mPendingFiles.empty()) return _downloadFiles();

    mUpdateState = UpdateState::NotStarted;
    engine::FileUtils::instance().purgeCachedEntries();
    updateResources();
}

void SeverConsts::_finishUpdate() {
    // The held files come first because storeServerVersion looks for the configuration in the
    // update folder and judges its version.
    if (!releaseHeldFiles() || !storeServerVersion()) return failToStoreVersion();
    std::remove(updatePaths::fallbackConfig().c_str());
    mUpdateState = UpdateState::Finished;
    mListState = ListState::Current;
    libOS::Get()->removeListener(this);
    engine::FileUtils::instance().purgeCachedEntries();
    engine::BitmapFont::purgeCachedData();
}

void SeverConsts::failToStoreVersion() {
    mFailedFileName = configName();
    mUpdateState = UpdateState::Failed;
}

bool SeverConsts::releaseHeldFiles() const {
    // Stops at the first rename that fails. With no held files the result is true.
    return std::all_of(mHeldFiles.begin(), mHeldFiles.end(), [](const std::string& path) {
        return std::rename((path + kHeldEnding).c_str(), path.c_str()) == 0;
    });
}
