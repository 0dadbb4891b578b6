/*
 * Gets hold of the announcement file and hands its contents to the list. Enter chooses between a
 * download, the filled store and the file saved earlier. Execute drives the download, whose result
 * comes back through downloaded or downloadFailed; loadAnnouncementFile then stores the text and
 * rebuilds the cards. Failures meet in _retryShowDownFaildMsgBox, and the OK of its box returns to
 * onMessageboxEnter, which starts another download or closes the page.
 */
#include "pages/announcements/AnnouncementNewPage.h"

#include <cstdio>

#include "core/Language.h"
#include "core/files/GameFiles.h"
#include "engine/files/Disk.h"
#include "engine/files/UserSettings.h"
#include "layout/LayoutManager.h"
#include "layout/MessageBoxPage.h"
#include "pages/announcements/AnnouncementFile.h"
#include "pages/announcements/AnnouncementNewContent.h"
#include "platform/libOS.h"
#include "platform/libPlatformManager.h"
#include "shell/driver/GamePrecedure.h"
#include "update/SeverConsts.h"

using engine::UserSettings;

namespace {

const PageRegistration<AnnouncementNewPage> registration;

constexpr char kVersionKey[] = "internalAnnouncementVersion";
constexpr char kDownloadTimeKey[] = "internalAnnouncementDownloadTime";
constexpr char kErrorKey[] = "@GetAnnouncement_";
constexpr uint32_t kKeepSeconds = 1859;
constexpr int kMaxFailures = 30;

std::string filePath() { return engine::FileUtils::instance().getWritablePath() + "announcementCfg.json"; }

unsigned listedVersion() { return SeverConsts::Get()->getServerList().internalAnnouncementVersion; }

uint32_t storedNumber(const char* key) { return static_cast<uint32_t>(UserSettings::instance().getIntegerForKey(key)); }

// Both values are written together, since isNeedReDown judges by the pair.
void rememberDownload() {
    UserSettings::instance().setIntegerForKey(kVersionKey, static_cast<int>(listedVersion()));
    UserSettings::instance().setIntegerForKey(kDownloadTimeKey, GamePrecedure::Get()->getServerTime());
}

// Without a network that text replaces the particular error. Otherwise error 10005 looks up
// "@GetAnnouncement_10005" and adds "[10005]".
std::string textOf(AnnouncementError error) {
    if (libOS::Get()->getNetWork() == kNoNetwork) return Language::Get()->getString("@NoNetWork");
    const std::string code = std::to_string(static_cast<int>(error));
    return Language::Get()->getString(kErrorKey + code) + "[" + code + "]";
}

}  // namespace

bool AnnouncementNewPage::isNeedReDown() {
    // Unsigned, so that a download which lies in the future counts as old.
    const uint32_t age = static_cast<uint32_t>(GamePrecedure::Get()->getServerTime()) - storedNumber(kDownloadTimeKey);
    // For a download at 1000, the file is kept at 2859, when its age is 1859, and fetched again at
    // 2860. At 990 the subtraction wraps to 4294967286, which is also too old.
    return storedNumber(kVersionKey) < listedVersion() || age > kKeepSeconds;
}

void AnnouncementNewPage::Enter(MainFrame* /*frame*/) {
    const bool stored = AnnouncementTableManager::Get()->getTotalNum() > 0;
    // A recent download is of no use when neither the store nor the disk has it, so that case
    // downloads too.
    if (isNeedReDown() || (!stored && !engine::disk::isFile(filePath()))) {
        startDown();
    } else if (stored) {
        rebuildAllItem();
    } else {
        // The store is empty but the file is there. Passing false leaves the remembered time
        // alone, so reading the file does not prolong its life.
        loadAnnouncementFile(filePath(), false);
    }
}

// Also after a result: that may be of a download which an earlier visit left behind, with this visit's still to come.
void AnnouncementNewPage::Execute(MainFrame* /*frame*/) { CurlDownload::Get()->update(); }

void AnnouncementNewPage::Exit(MainFrame* frame) {
    // Each visit starts with a full set of tries.
    mFailures = 0;
    libOS::Get()->removeListener(this);
    CurlDownload::Get()->removeListener(this);
    AnnouncementListPage::Exit(frame);
}

void AnnouncementNewPage::onMenuItemAction(const std::string& selector, engine::MenuItem& sender) {
    if (selector == "onClose") libPlatformManager::getPlatform()->setToolBarVisible(true);
    AnnouncementListPage::onMenuItemAction(selector, sender);
}

void AnnouncementNewPage::downloaded(const std::string& url, const std::string& path) {
    // CurlDownload is shared, so results for other addresses may arrive here.
    if (isOwnDownload(url)) loadAnnouncementFile(path, true);
}

void AnnouncementNewPage::downloadFailed(const std::string& url, const std::string& /*path*/, DownloadFailure) {
    if (!isOwnDownload(url)) return;
    _retryShowDownFaildMsgBox(mFailures <= kMaxFailures ? AnnouncementError::DownloadFailed
                                                        : AnnouncementError::GiveUp);
}

void AnnouncementNewPage::onMessageboxEnter(int tag) {
    // After the 29th failure OK still tries again; after the 30th it closes the page.
    if (tag != static_cast<int>(AnnouncementError::GiveUp) && mFailures < kMaxFailures) {
        downInternalAnnouncementFile();
    } else {
        close();
    }
}

std::unique_ptr<ContentBase> AnnouncementNewPage::createCard(const AnnouncementItem& announcement) const {
    return std::make_unique<AnnouncementNewContent>(announcement);
}

void AnnouncementNewPage::listen() {
    libOS::Get()->registerListener(this);
    CurlDownload::Get()->addListener(this);
}

void AnnouncementNewPage::startDown() {
    listen();
    downInternalAnnouncementFile();
}

void AnnouncementNewPage::downInternalAnnouncementFile() {
    // Read afresh for each try, and kept so that isOwnDownload can match the result.
    mAddress = SeverConsts::Get()->getServerList().internalAnnouncementFilePath;
    // Without an address a retry would be pointless, so the page closes instead of counting a
    // failure.
    if (mAddress.empty()) {
        MessageBoxPage::showMsg(kErrorKey);
        return close();
    }
    // The old file goes first, so that a failed download cannot leave it behind to be taken for
    // the new one.
    std::remove(filePath().c_str());
    CurlDownload::Get()->downloadFile(mAddress, filePath());
}

bool AnnouncementNewPage::isOwnDownload(const std::string& url) const {
    // An empty mAddress would be found in any url, hence the first test. The search accepts a url
    // that has more around the address.
    return !mAddress.empty() && url.find(mAddress) != std::string::npos;
}

void AnnouncementNewPage::loadAnnouncementFile(const std::string& path, bool justDownloaded) {
    const auto text = getFileData(path);
    if (!text) return _retryShowDownFaildMsgBox(AnnouncementError::Unreadable);
    if (!storeAnnouncements(*text)) return _retryShowDownFaildMsgBox(AnnouncementError::Unusable);
    // Noted only once the file is stored; after an unusable one the earlier version and time
    // stand.
    if (justDownloaded) rememberDownload();
    rebuildAllItem();
}

void AnnouncementNewPage::_retryShowDownFaildMsgBox(AnnouncementError error) {
    // Counts files that cannot be read or used as well as failed downloads.
    ++mFailures;
    // A saved file can fail before startDown has run in this visit, and both the OK and the
    // download after it need the page as a listener.
    listen();
    // The error number doubles as the box's tag, by which onMessageboxEnter recognises GiveUp.
    libOS::Get()->showMessagebox(textOf(error), static_cast<int>(error));
}
