#include "core/transfers/CurlDownload.h"

#include "engine/files/Crc16.h"
#include "engine/files/Disk.h"
#include "engine/http/CurlTransfer.h"

namespace {

using DownloadFile = CurlDownload::DownloadFile;
using Listener = CurlDownload::DownloadListener;

/// The body goes to the disk as it arrives, so its size costs neither memory nor a long frame.
class DownLoadTask : public TransferTask {
public:
    DownLoadTask(DownloadFile job, const ListenerSet<Listener>& listeners)
        : TransferTask(job.url), mJob(std::move(job)), mListeners(listeners) {}

private:
    static constexpr long kFirstErrorStatus = 300;

    bool transfer(engine::CurlTransfer& curl) override {
        curl.onBody([&](std::string_view bytes) { return curl.status() >= kFirstErrorStatus || setData(bytes); });
        if (curl.perform() != CURLE_OK) return false;
        if (curl.status() >= kFirstErrorStatus) return fail(DownloadFailure::HttpStatus);
        return !mJob.crc || mCrc == *mJob.crc || fail(DownloadFailure::Checksum);
    }

    void finish(bool transferred) override {
        const bool saved = transferred && saveData();
        mFile.reset();  // Before the next task, which may be for the same file.
        if (saved) {
            mListeners.notify(&Listener::downloaded, mJob.url, mJob.path);
        } else {
            mListeners.notify(&Listener::downloadFailed, mJob.url, mJob.path, mFailure);
        }
    }

    bool setData(std::string_view bytes) {
        if (mJob.crc) mCrc = engine::crc16(bytes, mCrc);
        return file().append(bytes) || fail(DownloadFailure::Write);
    }

    bool saveData() { return file().commit() || fail(DownloadFailure::Write); }

    engine::disk::Replacement& file() { return mFile ? *mFile : mFile.emplace(mJob.path); }

    bool fail(DownloadFailure failure) {
        mFailure = failure;
        return false;
    }

    const DownloadFile mJob;
    const ListenerSet<Listener>& mListeners;
    std::optional<engine::disk::Replacement> mFile;
    uint16_t mCrc = 0;
    DownloadFailure mFailure = DownloadFailure::Transfer;
};

}  // namespace

void CurlDownload::downloadFile(const std::string& url, const std::string& path) {
    mQueue.push(std::make_shared<DownLoadTask>(DownloadFile{url, path, std::nullopt}, mListeners));
}

void CurlDownload::downloadFile(const std::string& url, const std::string& path, uint16_t crc) {
    mQueue.push(std::make_shared<DownLoadTask>(DownloadFile{url, path, crc}, mListeners));
}
