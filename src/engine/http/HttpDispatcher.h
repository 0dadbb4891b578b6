#pragma once

#include <deque>
#include <memory>

#include "engine/http/HttpExchange.h"
#include "engine/scene/Scheduler.h"

namespace engine {

/// The main thread's side of an HTTP client: the requests that have been sent, whose responses it hands to their
/// targets in order, one a frame.
class HttpDispatcher : public Object {
public:
    /// In seconds.
    int getTimeoutForConnect() const { return mTimeoutForConnect; }
    void setTimeoutForConnect(int seconds) { mTimeoutForConnect = seconds; }
    int getTimeoutForRead() const { return mTimeoutForRead; }
    void setTimeoutForRead(int seconds) { mTimeoutForRead = seconds; }

    /// Delivers the oldest response if it is there. The scheduler calls this while any is awaited.
    void dispatchResponseCallbacks();

protected:
    /// Keeps the response, and so its request, until the exchange has filled it and it has been delivered.
    void await(Ref<HttpResponse> response, std::shared_ptr<HttpExchange> exchange);

    /// The running request fails; those that have not begun are never answered.
    void abortAll();

    /// `abortAll`, and no request at all is answered.
    void forgetAll();

private:
    struct Awaited {
        Ref<HttpResponse> response;
        std::shared_ptr<HttpExchange> exchange;
    };

    /// Null while the oldest request is still under way.
    Ref<HttpResponse> takeResponse();

    int mTimeoutForConnect = 30;
    int mTimeoutForRead = 60;
    std::deque<Awaited> mAwaited;
    ScheduledCall mDispatch;
};

}  // namespace engine
