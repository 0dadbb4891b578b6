#include "core/transfers/CurlDownload.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/files/Disk.h"
#include "support/Eventually.h"
#include "support/HttpServer.h"
#include "support/Sandbox.h"

namespace {

constexpr uint16_t kCrcOfDigits = 0xBB3D;  // Of "123456789".

class Downloads : public testing::Test, public CurlDownload::DownloadListener {
protected:
    struct Outcome {
        std::string url;
        std::string path;
        std::optional<DownloadFailure> failure;
    };

    Downloads() { queue.addListener(this); }

    void downloaded(const std::string& url, const std::string& path) override { outcomes.push_back({url, path, {}}); }

    void downloadFailed(const std::string& url, const std::string& path, DownloadFailure failure) override {
        outcomes.push_back({url, path, failure});
    }

    bool updateUntilOutcomes(size_t count) {
        return eventually([&] {
            queue.update();
            return outcomes.size() >= count;
        });
    }

    Sandbox sandbox;
    HttpServer server;
    CurlDownload& queue = *CurlDownload::Get();
    std::vector<Outcome> outcomes;
};

TEST_F(Downloads, RunOneAtATimeInOrderAndAreSavedByUpdate) {
    const std::string large = std::string(3 << 20, 'x') + '\0' + "end";
    queue.downloadFile(server.serve("/large", {large}), sandbox.home("a/b/large"));
    queue.downloadFile(server.serve("/digits", {"123456789"}) + "?curlsignal", sandbox.home("digits"), kCrcOfDigits);
    queue.downloadFile(server.serve("/empty", {""}), sandbox.home("empty"));

    queue.update();
    ASSERT_TRUE(eventually([&] { return !server.requests().empty(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_FALSE(engine::disk::isFile(sandbox.home("a/b/large")));

    // The update that reports one download starts the next.
    ASSERT_TRUE(updateUntilOutcomes(1));
    EXPECT_TRUE(eventually([&] { return server.requests().size() == 2; }));

    ASSERT_TRUE(updateUntilOutcomes(3));
    EXPECT_EQ(outcomes[1].url, server.url("/digits?curlsignal"));
    EXPECT_EQ(outcomes[1].path, sandbox.home("digits"));
    for (const Outcome& outcome : outcomes) EXPECT_FALSE(outcome.failure) << outcome.url;
    EXPECT_TRUE(engine::disk::read(sandbox.home("a/b/large")) == large);
    EXPECT_EQ(engine::disk::read(sandbox.home("digits")), "123456789");
    EXPECT_EQ(engine::disk::read(sandbox.home("empty")), "");
}

TEST_F(Downloads, AFailureNamesItsKindAndLeavesTheOldFile) {
    HttpServer::Reply cutOff{"123456789"};
    cutOff.cutAfter = 4;
    const std::pair<std::string, DownloadFailure> cases[] = {
        {server.url("/absent"), DownloadFailure::HttpStatus},
        {server.serve("/moved", {"123456789", 302, {"Location: /wrong"}}), DownloadFailure::HttpStatus},
        {server.serve("/wrong", {"12345678"}), DownloadFailure::Checksum},
        {server.serve("/cut", cutOff), DownloadFailure::Transfer},
        {HttpServer().url("/nobody"), DownloadFailure::Transfer},
    };
    sandbox.addToHome("file", "old");
    for (const auto& [url, failure] : cases) {
        queue.downloadFile(url, sandbox.home("file"), kCrcOfDigits);
        ASSERT_TRUE(updateUntilOutcomes(outcomes.size() + 1));
        EXPECT_EQ(outcomes.back().failure, failure) << url;
        EXPECT_EQ(engine::disk::read(sandbox.home("file")), "old") << url;
        EXPECT_FALSE(engine::disk::isFile(sandbox.home("file.writing"))) << url;
        queue.reInit();
    }

    queue.downloadFile(server.url("/wrong"), sandbox.home("file/below"));
    ASSERT_TRUE(updateUntilOutcomes(outcomes.size() + 1));
    EXPECT_EQ(outcomes.back().failure, DownloadFailure::Write);
}

TEST_F(Downloads, AListenerMayQueueAgainAndLeave) {
    struct Retrier : CurlDownload::DownloadListener {
        void downloadFailed(const std::string& url, const std::string& path, DownloadFailure) override {
            CurlDownload::Get()->downloadFile(url + "-backup", path);
            CurlDownload::Get()->removeListener(this);
        }
    } retrier;
    queue.addListener(&retrier);
    server.serve("/list-backup", {"servers"});

    queue.downloadFile(server.url("/list"), sandbox.home("list"));
    ASSERT_TRUE(updateUntilOutcomes(2));
    EXPECT_EQ(engine::disk::read(sandbox.home("list")), "servers");
}

TEST(DownloadsDeathTest, AStalledTransferDoesNotHoldUpTheExit) {
    const auto exitDuringTransfer = [] {
        ::alarm(20);
        HttpServer server;
        HttpServer::Reply stalled{"body"};
        stalled.cutAfter = 1;
        stalled.stalls = true;
        CurlDownload::Get()->downloadFile(server.serve("/stalled", stalled), "never-written");
        CurlDownload::Get()->update();
        std::exit(eventually([&] { return !server.requests().empty(); }) ? 0 : 1);
    };
    EXPECT_EXIT(exitDuringTransfer(), testing::ExitedWithCode(0), "");
}

}  // namespace
