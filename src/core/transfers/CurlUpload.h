#pragma once

#include <string>

#include "core/ListenerSet.h"
#include "core/Singleton.h"
#include "core/transfers/TransferQueue.h"

/// The upload queue. It sends one local file at a time to an FTP server, in active mode, creating the remote folders.
/// Nothing moves unless somebody calls update() every frame. Main thread only.
class CurlUpload : public Singleton<CurlUpload> {
public:
    struct UploadFile {
        std::string url;
        /// The sender's own; it is only carried to the listeners.
        std::string note;
        std::string path;
        /// A later try sends only what the server lacks.
        int tries = 0;
    };

    /// The error when libcurl could not be set to work.
    static constexpr int kNoTransfer = -1;
    /// The error when there was nothing to try: the file cannot be opened, or `tries` is 0.
    static constexpr int kNothingSent = 52;

    class UploadListener : public engine::Trackable {
    public:
        virtual void uploaded(const UploadFile& /*job*/) {}
        /// `error` is libcurl's code for the last try, or one of the two above.
        virtual void uploadFailed(const UploadFile& /*job*/, int /*error*/) {}

    protected:
        ~UploadListener() = default;
    };

    void addListener(UploadListener* listener) { mListeners.add(listener); }
    void removeListener(const UploadListener* listener) { mListeners.remove(listener); }

    void uploadFile(const std::string& url, const std::string& note, const std::string& path, int tries);

    /// Reports the upload that has ended, if one has, then starts the next.
    void update() { mQueue.update(); }

private:
    ListenerSet<UploadListener> mListeners;
    TransferQueue mQueue;
};
