#pragma once

#include <string>

#include "core/transfers/CurlDownload.h"
#include "pages/announcements/AnnouncementListPage.h"
#include "platform/libOSListener.h"

/// The tags of the retry boxes, which also end their language keys and their texts.
enum class AnnouncementError { Unusable = 10005, GiveUp = 10006, Unreadable = 10007, DownloadFailed = 10008 };

/// The announcement popup. It downloads the file that the server list names, and keeps it for half an hour or until
/// the list has a newer version. A failure shows a box whose OK tries again, up to a limit.
class AnnouncementNewPage : public AnnouncementListPage, public CurlDownload::DownloadListener, public libOSListener {
public:
    static constexpr char kName[] = "AnnouncementNewPage";

    AnnouncementNewPage() : AnnouncementListPage(kName) {}

    /// Whether the last download is out of date.
    static bool isNeedReDown();

    void Enter(MainFrame* frame) override;
    void Execute(MainFrame* frame) override;
    void Exit(MainFrame* frame) override;
    void onMenuItemAction(const std::string& selector, engine::MenuItem& sender) override;

    void downloaded(const std::string& url, const std::string& path) override;
    void downloadFailed(const std::string& url, const std::string& path, DownloadFailure failure) override;
    void onMessageboxEnter(int tag) override;

private:
    std::unique_ptr<ContentBase> createCard(const AnnouncementItem& announcement) const override;

    void listen();
    void startDown();
    void downInternalAnnouncementFile();
    bool isOwnDownload(const std::string& url) const;
    void loadAnnouncementFile(const std::string& path, bool justDownloaded);
    void _retryShowDownFaildMsgBox(AnnouncementError error);

    int mFailures = 0;  ///< Since the page was entered.
    std::string mAddress;
};
