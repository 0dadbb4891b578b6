#include "engine/http/HttpDispatcher.h"

namespace engine {

void HttpDispatcher::await(Ref<HttpResponse> response, std::shared_ptr<HttpExchange> exchange) {
    mAwaited.push_back({std::move(response), std::move(exchange)});
    if (!mDispatch) mDispatch = Scheduler::instance().everyFrame([this](float) { dispatchResponseCallbacks(); });
}

void HttpDispatcher::dispatchResponseCallbacks() {
    const Ref<HttpResponse> response = takeResponse();
    if (mAwaited.empty()) mDispatch.cancel();
    if (!response) return;

    // The target may destroy this client, so nothing of it is touched from here on.
    const Ref<Object> target = response->getHttpRequest()->getTarget();
    const CallFuncND selector = response->getHttpRequest()->getSelector();
    if (target && selector.call) selector.call(*target, *response);
}

Ref<HttpResponse> HttpDispatcher::takeResponse() {
    using State = HttpExchange::State;
    while (!mAwaited.empty() && mAwaited.front().exchange->state() == State::Dropped) mAwaited.pop_front();
    if (mAwaited.empty() || mAwaited.front().exchange->state() != State::Answered) return nullptr;

    const Awaited oldest = std::move(mAwaited.front());
    mAwaited.pop_front();
    oldest.exchange->fill(*oldest.response);
    return oldest.response;
}

void HttpDispatcher::abortAll() {
    // The newest first, or the worker might move on to the next as the running one ends.
    for (auto awaited = mAwaited.rbegin(); awaited != mAwaited.rend(); ++awaited) awaited->exchange->abort();
}

void HttpDispatcher::forgetAll() {
    abortAll();
    mAwaited.clear();
    mDispatch.cancel();
}

}  // namespace engine
