/*
 * Checks a socket whose calls wait for a limited time, against a peer on the same machine.
 * `connect` creates the socket, connects it and has the peer accept, after which `send` and
 * `receive` pass on the wait that each test chooses. Receiving gives a byte count, 0 for a closed
 * connection and -1 for silence; a send that could not be completed spoils the connection for
 * good.
 */
#include "net/AsyncSocket.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/select.h>

#include <csignal>
#include <future>
#include <thread>

#include "support/LogCapture.h"
#include "support/LoopbackPeer.h"

using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

/// Far more than the system buffers for one connection.
const std::string kHuge(32 << 20, 'x');

struct AsyncSocketTest : testing::Test {
    void connect() {
        ASSERT_TRUE(socket.onCreate(nullptr, 0) && socket.onConnect("localhost", peer.port()) && peer.accept());
    }
    int send(const std::string& bytes, AsyncSocket::Wait wait) {
        return socket.onSend(bytes.data(), bytes.size(), wait);
    }
    int receive(AsyncSocket::Wait wait) { return socket.onReceive(buffer, sizeof buffer, wait); }

    LoopbackPeer peer;
    AsyncSocket socket;
    char buffer[16];
};

}  // namespace

TEST_F(AsyncSocketTest, TellsSilenceFromDataAndFromAClose) {
    connect();
    // A socket that is already open cannot be created again, so it has to be closed first.
    EXPECT_FALSE(socket.onCreate(nullptr, 0));
    EXPECT_EQ(receive(0ms), -1);
    peer.send("abc");
    EXPECT_EQ(receive(5s), 3);
    peer.close();
    EXPECT_EQ(receive(5s), 0);

    // The first write after a close is still taken; a later one would raise SIGPIPE, which by default ends the
    // process, whatever the process that started this one chose.
    std::signal(SIGPIPE, SIG_DFL);
    // Starting above 0 makes the loop write at least once. It goes on until a write fails, since
    // the first may still succeed.
    int result = 1;
    while (result > 0) result = send("a", 5s);
    EXPECT_EQ(result, AsyncSocket::kSendFailed);
    EXPECT_EQ(send("a", 5s), AsyncSocket::kSendFailed);
}

TEST_F(AsyncSocketTest, AConnectThatIsRefusedOrUnreachableFails) {
    peer.refuse();
    LogCapture log;
    // One address refuses, one cannot be connected to, and one does not resolve. Each needs a
    // socket of its own.
    for (const char* host : {"127.0.0.1", "255.255.255.255", ""}) {
        ASSERT_TRUE(socket.onCreate(nullptr, 0));
        EXPECT_FALSE(socket.onConnect(host, peer.port())) << host;
        socket.onClose();
    }
    EXPECT_THAT(log.text(), HasSubstr(") error = 111.\nsocket connect failed\ngetaddrinfo: "));
}

TEST_F(AsyncSocketTest, APartialSendGoesOnToItsEnd) {
    connect();
    // The send runs on another thread because it can finish only while the peer keeps reading.
    auto sent = std::async(std::launch::async, [&] { return send(kHuge, 60s); });
    while (sent.wait_for(1ms) != std::future_status::ready) peer.received();
    EXPECT_EQ(sent.get(), static_cast<int>(kHuge.size()));
    socket.onClose();
    while (!peer.seesEnd()) std::this_thread::yield();
    // The peer returns everything it has received so far, including what the loop above read.
    EXPECT_EQ(peer.received().size(), kHuge.size());
}

TEST_F(AsyncSocketTest, NothingFollowsHalfAFrame) {
    connect();
    // Nobody reads, so the buffers fill and the wait ends with part of the data sent. Anything
    // sent afterwards would land in the middle of that frame.
    EXPECT_EQ(send(kHuge, 50ms), AsyncSocket::kSendFailed);
    // Reading makes room again, so the next send cannot fail merely because the buffers are full.
    peer.received();
    EXPECT_EQ(send("next", 5s), AsyncSocket::kSendFailed);
    EXPECT_EQ(receive(5s), 0);
}

TEST_F(AsyncSocketTest, WaitsOnAHighDescriptorThroughSignals) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = 2 * FD_SETSIZE;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    // These take up the low descriptors, so the socket created next gets a number of at least
    // `FD_SETSIZE`, which does not fit into the set that `select` uses.
    std::vector<engine::Descriptor> taken(FD_SETSIZE);
    for (auto& descriptor : taken) descriptor = engine::Descriptor(open("/dev/null", O_RDONLY));
    connect();

    // The empty handler keeps the signal from ending the process while still letting it interrupt
    // a wait.
    std::signal(SIGUSR1, [](int) {});
    // `pthread_self()` is evaluated here, on the test's own thread, so the signals go to the
    // thread that waits in `receive`.
    std::thread interrupter([this, waiter = pthread_self()] {
        for (int signals = 0; signals < 20; ++signals) {
            pthread_kill(waiter, SIGUSR1);
            std::this_thread::sleep_for(2ms);
        }
        // The data follows only after all 20 signals, so the wait has to survive each of them.
        peer.send("abc");
    });
    EXPECT_EQ(receive(20s), 3);
    interrupter.join();
}
