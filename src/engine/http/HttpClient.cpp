#include "engine/http/HttpClient.h"

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/Worker.h"
#include "engine/http/CurlTransfer.h"

namespace engine {
namespace {

Immortal<Ref<HttpClient>> gClient;
Immortal<Worker> gWorker;

class PlainExchange : public HttpExchange {
public:
    PlainExchange(const HttpRequest& request, const HttpClient& client)
        : HttpExchange(request, client.getTimeoutForConnect()), mTotalSeconds(client.getTimeoutForRead()) {}

private:
    bool exchange() override {
        if (!isGetOrPost()) return fail("the request is neither GET nor POST");
        CurlTransfer curl(mUrl);
        prepare(curl);
        curl.set(CURLOPT_TIMEOUT, mTotalSeconds);
        return perform(curl) && curl.status() / 100 == 2;
    }

    const long mTotalSeconds;
};

}  // namespace

HttpClient* HttpClient::getInstance() {
    if (!*gClient) *gClient = makeRef<HttpClient>();
    return gClient->get();
}

void HttpClient::destroyInstance() {
    if (const auto client = std::exchange(*gClient, nullptr)) client->forgetAll();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    const auto exchange = std::make_shared<PlainExchange>(*request, *this);
    if (!gWorker->post([exchange] { exchange->run(); })) return log("no thread for an HTTP request");
    await(makeRef<HttpResponse>(request), exchange);
}

}  // namespace engine
