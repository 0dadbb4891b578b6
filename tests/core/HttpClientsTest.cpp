#include <gmock/gmock.h>

#include "core/transfers/XHttpClient.h"
#include "engine/files/Disk.h"
#include "engine/http/HttpClient.h"
#include "support/Eventually.h"
#include "support/FullDisk.h"
#include "support/HttpServer.h"
#include "support/Noise.h"
#include "support/Sandbox.h"

using namespace engine;
using namespace std::string_literals;
using testing::HasSubstr;

namespace {

struct Inbox : Object {
    static void receive(Object& self, HttpResponse& response) {
        static_cast<Inbox&>(self).responses.emplace_back(&response);
    }

    std::vector<Ref<HttpResponse>> responses;
};

class HttpClients : public testing::Test {
protected:
    ~HttpClients() override { responses.clear(); }

    Ref<XHttpRequest> get(const std::string& url, const std::string& saveTo = "") {
        const auto request = makeRef<XHttpRequest>();
        request->setRequestType(HttpRequest::kHttpGet);
        request->setUrl(url);
        request->setSaveTo(saveTo.empty() ? "" : sandbox.home(saveTo));
        request->HttpRequest::setResponseCallback(inbox.get(), {Inbox::receive});
        return request;
    }

    /// Runs frames until one more response has been delivered.
    HttpResponse& nextResponse() {
        const size_t count = responses.size();
        EXPECT_TRUE(eventually([&] {
            Scheduler::instance().update(0);
            return responses.size() > count;
        }));
        EXPECT_EQ(responses.size(), count + 1) << "a frame delivers one response at most";
        return *responses.at(count);
    }

    template <class Client = XHttpClient>
    HttpResponse& exchange(const Ref<XHttpRequest>& request) {
        Client::getInstance()->send(request.get());
        return nextResponse();
    }

    /// Starts a download that gets four bytes and then waits.
    void startStalledDownload() {
        HttpServer::Reply stalled{"0123456789"};
        stalled.cutAfter = 4;
        stalled.stalls = true;
        const auto request = get(server.serve("/stalled", stalled), "file");
        XHttpClient::getInstance()->send(request.get());
        ASSERT_TRUE(eventually([&] { return request->getCurrentPos() == 4 && request->getFileSize() == 10; }));
    }

    static std::string summary(HttpResponse& response) {
        const std::vector<char>& body = response.getResponseData();
        return (response.isSucceed() ? "ok " : "failed ") + std::to_string(response.getResponseCode()) + " " +
               std::string(body.begin(), body.end());
    }

    Sandbox sandbox;
    HttpServer server;
    Ref<Inbox> inbox = makeRef<Inbox>();
    std::vector<Ref<HttpResponse>>& responses = inbox->responses;
};

TEST_F(HttpClients, JudgeAnAnswerEachByItsOwnRule) {
    server.serve("/page", {"a\0b"s});
    const struct {
        std::string url;
        std::string scripts;
        std::string engine;
    } cases[] = {
        {server.serve("/moved", {"gone", 302, {"Location: /page"}}), "ok 200 a\0b"s, "ok 200 a\0b"s},
        {server.serve("/made", {"new", 201}), "failed 201 new", "ok 201 new"},
        {server.url("/absent"), "failed 404 no such page", "failed 404 no such page"},
        {HttpServer().url("/nobody"), "failed -1 ", "failed -1 "},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(summary(exchange<XHttpClient>(get(expected.url))), expected.scripts);
        EXPECT_EQ(summary(exchange<HttpClient>(get(expected.url))), expected.engine);
    }
    EXPECT_THAT(responses.back()->getErrorBuffer(), HasSubstr("connect"));

    const auto unknown = get(server.url("/page"));
    unknown->setRequestType(HttpRequest::kHttpUnkown);
    EXPECT_EQ(summary(exchange<XHttpClient>(unknown)), "ok -1 ");
    EXPECT_EQ(summary(exchange<HttpClient>(unknown)), "failed -1 ");
}

TEST_F(HttpClients, PostTheirBodyAndHeadersAndAnswerInOrder) {
    const auto post = get(server.serve("/scores", {"thanks"}));
    post->setRequestType(HttpRequest::kHttpPost);
    post->setRequestData("a\0b"s);
    post->setHeaders({"X-Player: 7", "X-Server: 2"});
    XHttpClient::getInstance()->send(post.get());
    XHttpClient::getInstance()->send(nullptr);
    for (const char* name : {"/second", "/third"})
        XHttpClient::getInstance()->send(get(server.serve(name, {name})).get());

    ASSERT_TRUE(eventually([&] { return server.requests().size() == 3; }));
    for (const char* expected : {"ok 200 thanks", "ok 200 /second", "ok 200 /third"})
        EXPECT_EQ(summary(nextResponse()), expected);
    const HttpServer::Request sent = server.requests().front();
    EXPECT_EQ(sent.method + sent.body + sent.headers.at("x-player") + sent.headers.at("x-server"), "POSTa\0b72"s);
}

TEST_F(HttpClients, AResumedFileOnlyEverHoldsTheBeginningOfTheBody) {
    const auto withoutRanges = [](HttpServer::Reply reply) {
        reply.honoursRanges = false;
        return reply;
    };
    const struct {
        const char* what;
        HttpServer::Reply reply;
        std::string response;
        std::string file;
    } cases[] = {
        {"the rest", {"0123456789"}, "ok 206 ", "old.456789"},
        {"the range ignored", withoutRanges({"0123456789"}), "ok 200 ", "0123456789"},
        {"an empty whole", withoutRanges({""}), "ok 200 ", ""},
        {"another range", {"23456789", 206, {"Content-Range: bytes 2-9/10"}}, "failed 206 23456789", "old."},
        {"no rest", {"0123"}, "failed 416 no such range", "old."},
        {"an error page", {"busy", 503}, "failed 503 busy", "old."},
    };
    for (const auto& expected : cases) {
        sandbox.addToHome("file", "old.");
        const auto request = get(server.serve("/file", expected.reply), "file");
        EXPECT_EQ(summary(exchange(request)), expected.response) << expected.what;
        EXPECT_EQ(server.requests().back().headers.at("range"), "bytes=4-");
        EXPECT_EQ(disk::read(sandbox.home("file")), expected.file) << expected.what;
        EXPECT_EQ(request->getCurrentPos(), expected.file.size()) << expected.what;
    }
}

TEST_F(HttpClients, AFileThatCannotBeWrittenFailsTheRequest) {
    const std::string url = server.serve("/large", {noise(100'000)});
    EXPECT_EQ(summary(exchange(get(url, "no/such/folder"))), "failed -1 ");

    const FullDisk full(50'000);
    EXPECT_EQ(summary(exchange(get(url, "file"))), "failed 200 ");
    EXPECT_THAT(responses.back()->getErrorBuffer(), HasSubstr("cannot write"));
}

TEST_F(HttpClients, ALimitedDownloadOutlastsTheReadTimeOut) {
    XHttpClient::getInstance()->setTimeoutForRead(1);
    XHttpClient::getInstance()->setLimitSpeed(1024);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(exchange(get(server.serve("/large", {std::string(3 << 20, 'x')}), "file")).isSucceed());
    EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST_F(HttpClients, TheEnginesClientGivesUpAtItsReadTimeOut) {
    HttpServer::Reply stalled{"body"};
    stalled.cutAfter = 0;
    stalled.stalls = true;
    HttpClient::getInstance()->setTimeoutForRead(1);
    EXPECT_THAT(exchange<HttpClient>(get(server.serve("/stalled", stalled))).getErrorBuffer(), HasSubstr("timed out"));
}

TEST_F(HttpClients, StoppingFailsTheRunningRequestAndDropsTheOthers) {
    startStalledDownload();
    XHttpClient& client = *XHttpClient::getInstance();
    client.send(get(server.url("/queued")).get());
    client.cleanupRequest();
    client.send(get(server.url("/late")).get());
    EXPECT_EQ(summary(nextResponse()), "failed 200 ");

    client.setStop(false);
    EXPECT_EQ(summary(exchange(get(server.serve("/again", {"again"})))), "ok 200 again");
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(HttpClients, ANewClientResumesWhatADestroyedOneWasDownloading) {
    XHttpClient::getInstance()->setTimeoutForConnect(5);
    startStalledDownload();
    XHttpClient::getInstance()->send(get(server.url("/queued")).get());
    XHttpClient::destroyInstance();

    EXPECT_EQ(XHttpClient::getInstance()->getTimeoutForConnect(), 30);
    EXPECT_EQ(summary(exchange(get(server.serve("/whole", {"0123456789"}), "file"))), "ok 206 ");
    EXPECT_EQ(disk::read(sandbox.home("file")), "0123456789");
    EXPECT_EQ(server.requests().size(), 2u);
}

}  // namespace
