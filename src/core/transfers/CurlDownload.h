#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/ListenerSet.h"
#include "core/Singleton.h"
#include "core/transfers/TransferQueue.h"

enum class DownloadFailure {
    Transfer,    ///< No connection, a time-out, a broken or untrusted peer.
    HttpStatus,  ///< The server answered, with a status of 300 or more.
    Checksum,
    Write,
};

/// The download queue. It fetches one address at a time into a local file, which is replaced only by a whole and
/// accepted body. Nothing moves unless somebody calls update() every frame. Main thread only.
class CurlDownload : public Singleton<CurlDownload> {
public:
    struct DownloadFile {
        std::string url;
        std::string path;
        std::optional<uint16_t> crc;
    };

    /// Hears of every download, whoever queued it. It may queue more, and add or remove listeners.
    class DownloadListener : public engine::Trackable {
    public:
        virtual void downloaded(const std::string& /*url*/, const std::string& /*path*/) {}
        /// A failed download is not tried again.
        virtual void downloadFailed(const std::string& /*url*/, const std::string& /*path*/, DownloadFailure) {}

    protected:
        ~DownloadListener() = default;
    };

    void addListener(DownloadListener* listener) { mListeners.add(listener); }
    void removeListener(const DownloadListener* listener) { mListeners.remove(listener); }

    void downloadFile(const std::string& url, const std::string& path);
    /// Accepts the body only when its CRC-16 is `crc`.
    void downloadFile(const std::string& url, const std::string& path, uint16_t crc);

    /// Saves and reports the download that has ended, if one has, then starts the next.
    void update() { mQueue.update(); }

    /// Starts libcurl afresh, before another attempt after failures.
    void reInit() { mQueue.restartLibrary(); }

private:
    ListenerSet<DownloadListener> mListeners;
    TransferQueue mQueue;
};
