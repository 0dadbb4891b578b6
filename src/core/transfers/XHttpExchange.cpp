/*
 * Fetches one request and routes its bytes. The save file, if there is one, is opened first and
 * its size becomes `mResumeOffset`, which ties the steps together: the range header is built from
 * it, `isWanted` checks the answer against it, and `startOverIfWhole` sets it back to 0. Body
 * bytes go to the file only while the answer is a wanted one, otherwise to memory.
 */
#include "core/transfers/XHttpExchange.h"

#include <fcntl.h>

#include <system_error>

#include "engine/files/Disk.h"
#include "engine/http/CurlTransfer.h"

using engine::CurlTransfer;

namespace {

constexpr long kOk = 200;
constexpr long kPartialContent = 206;

}  // namespace

XHttpExchange::XHttpExchange(const XHttpRequest& request, int connectSeconds, int kilobytesPerSecond)
    : HttpExchange(request, connectSeconds),
      mSaveTo(request.getSaveTo()),
      mKilobytesPerSecond(kilobytesPerSecond),
      mProgress(request.progress()) {}

bool XHttpExchange::exchange() {
    if (!mSaveTo.empty() && !openFile()) return false;
    const bool succeeded = !isGetOrPost() || transfer();
    mFile = engine::Descriptor();
    return succeeded;
}

bool XHttpExchange::openFile() {
    mFile = engine::Descriptor(::open(mSaveTo.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR));
    // A failed open and a failed seek share one error path.
    const off_t size = mFile ? ::lseek(mFile.get(), 0, SEEK_END) : -1;
    if (size < 0) return failOnFile("open");
    // A POST keeps offset 0, so it sends no range and its body goes after whatever the file holds.
    if (mType == XHttpRequest::kHttpGet) mResumeOffset = size;
    mProgress->downloadedBytes = static_cast<unsigned>(size);
    mProgress->totalBytes = static_cast<unsigned>(size);
    // Set last, so that a reader who sees it finds the sizes in place.
    mProgress->sizeKnown = true;
    return true;
}

bool XHttpExchange::transfer() {
    CurlTransfer curl(mUrl);
    prepare(curl);
    setLimits(curl);
    if (mResumeOffset > 0) curl.set(CURLOPT_RANGE, (std::to_string(mResumeOffset) + "-").c_str());
    curl.onBody([&](std::string_view bytes) { return receive(curl, bytes); });
    // With 500 bytes on disk and 1500 to come, 200 received bytes show as 700 downloaded of a
    // total of 1500. An error page leaves the numbers alone.
    curl.onProgress([&](curl_off_t received, curl_off_t expected) {
        if (mType == XHttpRequest::kHttpGet && received > 0 && isWanted(curl)) {
            mProgress->downloadedBytes = static_cast<unsigned>(mResumeOffset + received);
            mProgress->totalBytes = static_cast<unsigned>(expected);
            mProgress->sizeKnown = true;
        }
        return !isAborted();
    });
    // An empty body never reaches receive(), yet replaces the file like any other.
    return perform(curl) && isWanted(curl) && startOverIfWhole(curl);
}

void XHttpExchange::setLimits(CurlTransfer& curl) const {
    constexpr long kLowSpeedLimit = 1;
    constexpr long kLowSpeedSeconds = 10;
    if (mKilobytesPerSecond > 0) curl.set(CURLOPT_MAX_RECV_SPEED_LARGE, curl_off_t{mKilobytesPerSecond} * 1024);
    curl.set(CURLOPT_LOW_SPEED_LIMIT, kLowSpeedLimit);
    curl.set(CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds);
}

// The closing dash matters: without it an offset of 50 would accept a part that starts at 500.
bool XHttpExchange::isWanted(const CurlTransfer& curl) const {
    if (curl.status() != kPartialContent) return curl.status() == kOk;
    return mResumeOffset > 0 &&
           curl.header("Content-Range").rfind("bytes " + std::to_string(mResumeOffset) + "-", 0) == 0;
}

// A 200 answer to a range request brings the whole file, so the old bytes must go before the first
// write. Zeroing the offset makes later chunks skip this, or each would erase the one before.
bool XHttpExchange::startOverIfWhole(const CurlTransfer& curl) {
    if (mResumeOffset == 0 || curl.status() != kOk) return true;
    mResumeOffset = 0;
    mProgress->downloadedBytes = 0;
    return ::ftruncate(mFile.get(), 0) == 0 || failOnFile("empty");
}

bool XHttpExchange::receive(const CurlTransfer& curl, std::string_view bytes) {
    if (mFile && isWanted(curl)) {
        return startOverIfWhole(curl) && (engine::disk::writeAll(mFile, bytes) || failOnFile("write"));
    }
    keepInMemory(bytes);
    return true;
}

bool XHttpExchange::failOnFile(const char* action) {
    // Read before the message is put together, which could change `errno`.
    const std::string reason = std::generic_category().message(errno);
    return fail(std::string("cannot ") + action + " " + mSaveTo + ": " + reason);
}
