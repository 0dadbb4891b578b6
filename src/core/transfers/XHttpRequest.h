#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/http/HttpResponse.h"
#include "engine/lua/LuaHandler.h"

/// How far a request has come. The worker writes it while scripts read it.
struct XHttpProgress {
    /// The bytes on the disk, those of earlier attempts included: where the next attempt would resume.
    std::atomic<unsigned> downloadedBytes = 0;
    /// The file's size until a server answers, then the size of that answer, which is only the rest of a resumed file.
    std::atomic<unsigned> totalBytes = 0;
    std::atomic<bool> sizeKnown = false;
};

/// A request of the scripts. Its response goes to a Lua function, and its body may go to a file.
class XHttpRequest : public engine::HttpRequest {
public:
    /// The function gets the `XHttpResponse`.
    void setResponseCallback(engine::LuaHandler handler);

    /// The file that the body is appended to; a GET asks only for what the file lacks. Empty keeps the body in memory.
    const std::string& getSaveTo() const { return mSaveTo; }
    void setSaveTo(std::string path) { mSaveTo = std::move(path); }

    /// `XHttpProgress::totalBytes`. While no size is known it looks at the file, and is 0 without one.
    unsigned getFileSize();
    void setFileSize(unsigned bytes) { mProgress->totalBytes = bytes; }

    /// `XHttpProgress::downloadedBytes`. A transfer always resumes at the file's real end.
    unsigned getCurrentPos() const { return mProgress->downloadedBytes; }
    void setCurrentPos(unsigned bytes) { mProgress->downloadedBytes = bytes; }

    const std::shared_ptr<XHttpProgress>& progress() const { return mProgress; }

    /// Queues the unpacking of the saved file; see `ZipUncompress`.
    bool uncompressTo(const std::string& directory, engine::LuaHandler handler);

private:
    static void onCallback(engine::Object& target, engine::HttpResponse& response);

    engine::LuaHandler mLuaHandler;
    std::string mSaveTo;
    const std::shared_ptr<XHttpProgress> mProgress = std::make_shared<XHttpProgress>();
};

class XHttpResponse : public engine::HttpResponse {
public:
    using HttpResponse::HttpResponse;

    std::string getResponseDataForLua() { return {getResponseData().begin(), getResponseData().end()}; }
};
