#pragma once

#include <deque>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "core/files/ZipArchive.h"
#include "engine/lua/LuaHandler.h"
#include "engine/scene/Scheduler.h"

/// Unpacks zip archives, one at a time, on a worker thread, and tells a Lua function on the main thread:
///
///     handler("begin", entryCount)
///     handler("update", entriesDone, path)    -- after each entry
///     handler("end")                          -- or, at the first failure, handler("error")
///
/// A frame delivers all the progress that is waiting, but ends one job at most. Main thread only.
class ZipUncompress : public Singleton<ZipUncompress> {
public:
    static ZipUncompress* getInstance() { return Get(); }

    /// `directory` is put before each entry's name as it is, so it normally ends with "/". The handler may be empty.
    void uncompressTo(const std::string& directory, const std::string& zipPath, engine::LuaHandler handler);

    /// Drops, untold, the jobs that have not begun.
    void destroyAll();

    static bool createDir(const std::string& path) { return createOpenFolder(path); }

private:
    class UncompressRequest;

    struct Job {
        std::shared_ptr<UncompressRequest> request;
        engine::LuaHandler handler;
    };

    void deliverMessages();

    std::deque<Job> mJobs;
    engine::ScheduledCall mDelivery;
    bool mDelivering = false;
};
