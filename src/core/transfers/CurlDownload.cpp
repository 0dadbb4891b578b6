#include "core/transfers/CurlDownload.h"

#include <algorithm>

#include "core/files/GameFiles.h"
#include "engine/files/Crc16.h"
#include "engine/http/CurlTransfer.h"

namespace {

using Listener = CurlDownload::DownloadListener;

struct DownloadFile {
    std::string url;
    std::string path;
    std::optional<uint16_t> crc;
};

class DownLoadTask : public TransferTask {
public:
    DownLoadTask(DownloadFile job, const ListenerSet<Listener>& listeners)
        : TransferTask(job.url), mJob(std::move(job)), mListeners(listeners) {}

private:
    static constexpr long kFirstErrorStatus = 300;
    /// An announced size is believed up to this much; a larger body grows as it comes.
    static constexpr curl_off_t kLargestReservation = 128 << 20;

    bool transfer(engine::CurlTransfer& curl) override {
        curl.onBody([&](std::string_view bytes) {
            if (mBody.empty()) mBody.reserve(std::clamp<curl_off_t>(curl.contentLength(), 0, kLargestReservation));
            mBody += bytes;
            return true;
        });
        if (curl.perform() != CURLE_OK) return fail(DownloadFailure::Transfer);
        if (curl.status() >= kFirstErrorStatus) return fail(DownloadFailure::HttpStatus);
        if (mJob.crc && engine::crc16(mBody) != *mJob.crc) return fail(DownloadFailure::Checksum);
        return true;
    }

    void finish(bool transferred) override {
        if (transferred && saveData()) {
            mListeners.notify(&Listener::downloaded, mJob.url, mJob.path);
        } else {
            mListeners.notify(&Listener::downloadFailed, mJob.url, mJob.path, mFailure);
        }
    }

    bool saveData() { return saveFileInPath(mJob.path, mBody) || fail(DownloadFailure::Write); }

    bool fail(DownloadFailure failure) {
        mFailure = failure;
        return false;
    }

    const DownloadFile mJob;
    const ListenerSet<Listener>& mListeners;
    std::string mBody;
    DownloadFailure mFailure = DownloadFailure::Transfer;
};

}  // namespace

void CurlDownload::downloadFile(const std::string& url, const std::string& path) {
    mQueue.push(std::make_shared<DownLoadTask>(DownloadFile{url, path, std::nullopt}, mListeners));
}

void CurlDownload::downloadFile(const std::string& url, const std::string& path, uint16_t crc) {
    mQueue.push(std::make_shared<DownLoadTask>(DownloadFile{url, path, crc}, mListeners));
}
