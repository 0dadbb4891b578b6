#include "core/transfers/XHttpClient.h"

#include "core/transfers/XHttpExchange.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/Worker.h"

namespace {

engine::Immortal<engine::Ref<XHttpClient>> gClient;
/// It outlives each client, so that a new one cannot write to a file before its predecessor's transfer has ended.
engine::Immortal<engine::Worker> gWorker;

}  // namespace

XHttpClient* XHttpClient::getInstance() {
    if (!*gClient) *gClient = engine::makeRef<XHttpClient>();
    return gClient->get();
}

void XHttpClient::destroyInstance() {
    if (const auto client = std::exchange(*gClient, nullptr)) client->forgetAll();
}

void XHttpClient::send(XHttpRequest* request) {
    if (!request || mStopped) return;
    const auto exchange = std::make_shared<XHttpExchange>(*request, getTimeoutForConnect(), mLimitSpeed);
    const auto job = [exchange] {
        engine::log("http queue count: %d", gWorker->waiting());
        exchange->run();
    };
    engine::log("send request total:%d", gWorker->waiting() + 1);
    if (!gWorker->post(job)) return engine::log("Init HttpRequest Semaphore failed");
    await(engine::makeRef<XHttpResponse>(request), exchange);
}

void XHttpClient::setStop(bool stopped) {
    mStopped = stopped;
    if (stopped) abortAll();
}
