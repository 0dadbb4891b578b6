#pragma once

#include <deque>
#include <functional>
#include <future>
#include <optional>
#include <string>

#include "engine/render/Image.h"
#include "engine/scene/Scheduler.h"

namespace engine {

/// Reads and decodes pictures on another thread, one after the other, and hands at most one a frame back to the main
/// thread, so that no frame has many to upload.
class BackgroundImages {
public:
    /// Gets nothing when the file is missing or broken.
    using Done = std::function<void(const std::optional<Image>&)>;

    void load(const std::string& path, PaletteUse use, Done done);

private:
    struct Request {
        std::string path;
        PaletteUse use;
        Done done;
    };

    void startNext();
    void poll();

    std::deque<Request> mRequests;
    std::future<std::optional<Image>> mFirstImage;
    ScheduledCall mPolling;
};

}  // namespace engine
