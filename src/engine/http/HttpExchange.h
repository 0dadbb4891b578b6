#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <vector>

#include "engine/http/HttpResponse.h"

namespace engine {

class CurlTransfer;

/// One request on its way through a worker thread. It holds copies and no counted object, since counts belong to the
/// main thread. A client derives from it to add its own options and rules.
class HttpExchange {
public:
    enum class State { Queued, Running, Answered, Dropped };

    HttpExchange(const HttpRequest& request, int connectSeconds);
    virtual ~HttpExchange() = default;

    /// On the worker. Does nothing once dropped.
    void run();

    State state() const { return mState; }

    /// Drops it if it has not begun. If it is running, it fails within about a second.
    void abort();

    /// Once answered: moves the outcome into the response.
    void fill(HttpResponse& response);

protected:
    /// Carries out the request; true when it succeeded.
    virtual bool exchange() = 0;

    bool isGetOrPost() const { return mType == HttpRequest::kHttpGet || mType == HttpRequest::kHttpPost; }
    bool isAborted() const { return mAborted; }

    /// Sets the transfer up for the request, with the body going to memory.
    void prepare(CurlTransfer& curl);

    /// Notes the status and libcurl's complaint, if any. True when an answer arrived whole, whatever its status.
    bool perform(CurlTransfer& curl);

    void keepInMemory(std::string_view bytes) { mBody.insert(mBody.end(), bytes.begin(), bytes.end()); }

    /// Notes the first reason for the failure, and returns false.
    bool fail(std::string reason);

    const HttpRequest::Type mType;
    const std::string mUrl;

private:
    bool leaveQueue(State next);

    const std::string mData;
    const std::vector<std::string> mHeaders;
    const long mConnectSeconds;
    std::atomic<State> mState = State::Queued;
    std::atomic<bool> mAborted = false;

    bool mSucceeded = false;
    int mStatus = HttpResponse::kNoStatus;
    std::vector<char> mBody;
    std::string mError;
};

}  // namespace engine
