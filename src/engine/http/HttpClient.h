#pragma once

#include "engine/http/HttpDispatcher.h"

namespace engine {

/// Sends GET and POST requests, one at a time, from a worker thread. A request succeeds with a status from 200 to
/// 299 within the read time-out. Main thread only.
class HttpClient : public HttpDispatcher {
public:
    static HttpClient* getInstance();

    /// Requests that are still under way are never answered. The next `getInstance` makes a fresh client.
    static void destroyInstance();

    /// Null does nothing.
    void send(HttpRequest* request);
};

}  // namespace engine
