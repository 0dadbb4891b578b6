#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/transfers/CurlDownload.h"
#include "platform/libOSListener.h"
#include "update/UpdateDocuments.h"

/// Brings the client up to date before the login: chooses the configuration, fetches the server list and, once the
/// player agrees, downloads the resource update into the update directory, whose files win over the packaged ones.
///
/// The login frame ticks it and follows its two states. A failure shows a message box whose OK tries again or gives
/// up; until then the states stand still. Main thread only.
class SeverConsts : public Singleton<SeverConsts>, public CurlDownload::DownloadListener, public libOSListener {
public:
    using SEVER_ATTRIBUTE = GameServer;
    using FILE_ATTRIBUTE = UpdateFile;

    enum class ListState {
        NotStarted = 0,
        Current = 1,  ///< The list has come and the resources are current, or have just been updated.
        Downloading = 2,
        UpdateAvailable = 3,
        NewPackageNeeded = 4,
        Failed = 5,    ///< Given up.
        Unusable = 6,  ///< Unreadable or invalid, at the backup address too.
    };

    enum class UpdateState {
        NotStarted = 0,
        Preparing = 1,
        Downloading = 2,
        Finished = 3,
        Failed = 4,  ///< Given up.
        ListUnusable = 5,
    };

    enum class FileType { ServerList = 0, UpdateList = 1, UpdateFiles = 2 };

    /// The number that a failure's message box shows, which is also the box's tag.
    enum ERROR_MESSAGE_DOWNLOAD_CODE {
        kServerListNoNetwork = 201,
        kServerListUnreadable = 202,
        kServerListInvalid = 203,
        kServerListFailed = 204,
        kUpdateNoNetwork = 205,
        kUpdateListUnreadable = 206,
        kUpdateListInvalid = 207,
        kUpdateListFailed = 208,
        kUpdateListOfOtherVersion = 209,
        kNotEnoughSpace = 210,
        kLastFileFailed = 211,
        kEarlierFileFailed = 212,
        kGiveUpUpdate = 213,  ///< Only a tag: that of the box which shows kUpdateListFailed.
    };

    static SeverConsts* getInstance() { return Get(); }

    /// One that replaces an initialised instance reads the configuration again, so that the local version is known.
    SeverConsts();
    virtual ~SeverConsts();

    // The search paths, which belong to the process. The launch calls the three in this order.

    /// Installs the resource decoder and remembers the engine's own search paths.
    static void initSearchPath();
    /// Searches the package only.
    static void setOriginalSearchPath();
    /// Searches the update directory first, then the package.
    static void setAdditionalSearchPath();
    /// The absolute path of the update directory, without a closing slash.
    static std::string getUpdateDirectory();

    /// The number by which versions are compared: 20304 for "2.3.4", and for "1:2.3.4" too.
    static int64_t checkVersion(const std::string& version);

    // The flow

    /// Starts afresh, and listens to downloads and message boxes. Of the packaged configuration and the one that an
    /// update left, the newer holds; an update that the package has caught up with is discarded.
    void init(const std::string& configFileName);
    /// Fetches the server list.
    void start();
    /// Starts the update, unless one has been started.
    void updateResources();
    /// To be called every frame.
    void update();
    /// Discards all that updates have brought.
    void clearVersion();
    /// Stops listening.
    void exitServerConst();
    /// Forgets the servers.
    void cleanup() { mServerList.servers.clear(); }

    ListState getListState() const { return mListState; }
    UpdateState getUpdateState() const { return mUpdateState; }
    bool isVersionCleared() const { return mVersionCleared; }

    const std::string& getLocalVersion() const { return mConfig.localVersion; }
    const ServerList& getServerList() const { return mServerList; }
    const PackageOffer& getPackageOffer() const { return mPackageOffer; }
    bool isServerInUpdatingCode() const { return mServerList.isServerInUpdate; }

    /// What the server list announces, until the update list gives the exact sum.
    uint64_t getUpdateSize() const { return mUpdateSize; }
    /// The bytes of the files that were last queued, and of those among them that have arrived.
    uint64_t getRequestedBytes() const { return mRequestedBytes; }
    uint64_t getDownloadedBytes() const { return mDownloadedBytes; }
    const std::string& getFailedFileName() const { return mFailedFileName; }

    void downloaded(const std::string& url, const std::string& path) override;
    void downloadFailed(const std::string& url, const std::string& path, DownloadFailure failure) override;
    void onMessageboxEnter(int tag) override;

private:
    /// How many failed downloads of each list the player is told of, in the life of the process.
    static constexpr int kReportedFailures = 31;

    // SeverConsts.cpp
    void _retryShowDownFaildMsgBox(FileType type, ERROR_MESSAGE_DOWNLOAD_CODE code) const;

    // SeverConstsConfiguration.cpp
    /// The name given to the last `init`. It outlives the instance.
    static std::string& configName();
    void chooseConfiguration();
    bool _parseConfigFile(const std::string& path);
    bool storeStartingVersion() const;
    bool storeServerVersion();

    // SeverConstsServerList.cpp
    void _parseSeverFile(const std::string& path);
    void onServerListFailed(DownloadFailure failure);
    void rejectServerList(ERROR_MESSAGE_DOWNLOAD_CODE code);
    bool _getSeversWithBackupAddress();

    // SeverConstsResources.cpp
    void _retryUpdateFile();
    void _parseUpdateFile(const std::string& path);
    void onUpdateListFailed(DownloadFailure failure);
    void rejectUpdateList(ERROR_MESSAGE_DOWNLOAD_CODE code);
    void acceptFiles(std::vector<FILE_ATTRIBUTE> files);
    /// The files are queued at the end of the tick.
    void _notifyFileCheckDone() { mFilesAwaitQueueing = true; }
    void _downloadFiles();
    void onFileEnded(const std::string& path, bool arrived);
    void retryFailedFiles();
    void _finishUpdate();
    bool releaseHeldFiles() const;
    void failToStoreVersion();

    // SeverConstsAddresses.cpp
    /// The query that tells the web server who is asking.
    std::string _getUrlParams(const std::string& address) const;
    std::string withQuery(const std::string& address) const { return address + _getUrlParams(address); }
    std::string addressOf(const FILE_ATTRIBUTE& file) const;

    ListState mListState = ListState::NotStarted;
    UpdateState mUpdateState = UpdateState::NotStarted;
    bool mVersionCleared = false;

    GameConfig mConfig;
    ServerList mServerList;
    PackageOffer mPackageOffer;

    std::vector<FILE_ATTRIBUTE> mPendingFiles;
    std::vector<FILE_ATTRIBUTE> mFailedFiles;
    std::set<std::string> mHeldFiles;  ///< Where the update's configurations go once all else has arrived.
    bool mFilesAwaitQueueing = false;
    std::string mFailedFileName;
    uint64_t mUpdateSize = 0;
    uint64_t mRequestedBytes = 0;
    uint64_t mDownloadedBytes = 0;
};
