/*
 * Loads pictures one at a time on a worker thread, with the queue's front request being the one in
 * progress. A per-frame poll collects its result, starts the next request and then calls back on
 * the polling thread.
 */
#include "engine/render/BackgroundImages.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {
namespace {

/// Unlike Image::load, shows no message box, which only the main thread may.
std::optional<Image> loadQuietly(const std::string& path, PaletteUse use) {
    if (const auto bytes = FileUtils::instance().getFileData(path)) return Image::decode(*bytes, path, use);
    log("%s: cannot be read", path.c_str());
    return std::nullopt;
}

}  // namespace

void BackgroundImages::load(const std::string& path, PaletteUse use, Done done) {
    mRequests.push_back({path, use, std::move(done)});
    // While polling runs, a decode is under way and poll() will reach the new request in its turn.
    if (mPolling) return;
    mPolling = Scheduler::instance().everyFrame([this](float) { poll(); });
    startNext();
}

void BackgroundImages::startNext() {
    if (mRequests.empty()) {
        mPolling.cancel();
    } else {
        mFirstImage = std::async(std::launch::async, loadQuietly, mRequests.front().path, mRequests.front().use);
    }
}

void BackgroundImages::poll() {
    // A wait of zero only asks, so a slow file never holds up the frame.
    if (mFirstImage.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    const std::optional<Image> image = mFirstImage.get();
    // Taken out before the pop destroys the request.
    const Done done = std::move(mRequests.front().done);
    mRequests.pop_front();
    startNext();
    done(image);
}

}  // namespace engine
