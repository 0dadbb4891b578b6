/*
 * Times a 64 MiB download through CurlDownload against the same transfer by the curl command, and
 * requires a ratio of at most 1.5. Both pieces of work write to one sandbox path and remove the
 * file after checking its size, so neither finds a file that the other left.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "core/transfers/CurlDownload.h"
#include "support/Figures.h"
#include "support/HttpServer.h"
#include "support/Sandbox.h"

namespace {

constexpr size_t kBodySize = 64 << 20;

/// Returns once the download has been reported.
void download(const std::string& url, const std::string& path) {
    struct Waiter : CurlDownload::DownloadListener {
        void downloaded(const std::string&, const std::string&) override { ended = true; }
        // A failure ends the wait too. It surfaces afterwards in checkAndRemove, where file_size
        // throws if there is no file and a partial one has the wrong size.
        void downloadFailed(const std::string&, const std::string&, DownloadFailure) override { ended = true; }
        bool ended = false;
    } waiter;
    CurlDownload& queue = *CurlDownload::Get();
    queue.addListener(&waiter);
    queue.downloadFile(url, path);
    // The downloader is driven from here by update, with a pause of about a millisecond between
    // calls, which counts in the measured time.
    for (queue.update(); !waiter.ended; queue.update()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void checkAndRemove(const std::string& path) {
    if (std::filesystem::file_size(path) != kBodySize) throw std::runtime_error(path + " is not whole");
    std::filesystem::remove(path);
}

}  // namespace

FIGURES(Download) {
    const Sandbox sandbox;
    HttpServer server;
    const std::string url = server.serve("/large", {std::string(kBodySize, 'x')});
    const std::string path = sandbox.home("large");

    const auto ours = [&] {
        download(url, path);
        checkAndRemove(path);
    };
    const auto command = [&] {
        if (std::system(("curl --silent --output " + path + " " + url).c_str()) != 0) throw std::runtime_error("curl");
        checkAndRemove(path);
    };
    const auto seconds = bestSeconds({ours, command});
    reportAtMost("64 MiB download / curl command", seconds[0] / seconds[1], 1.5);
}
