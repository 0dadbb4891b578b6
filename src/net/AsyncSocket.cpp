/*
 * Gives connecting, sending and receiving a time limit by polling the non-blocking descriptor
 * before relying on it. A socket goes through `onCreate`, then `onConnect`, and then any number of
 * sends and receives until `onClose`. They all wait in `waitFor`, which works with a point in
 * time, so that repeated waits share one limit.
 */
#include "net/AsyncSocket.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>

#include "engine/base/Log.h"
#include "net/GameCommon.h"

bool AsyncSocket::onCreate(const char* host, int port) {
    if (!IoSocket::onCreate(host, port)) return false;
    if (GameCommon::setnonblocking(mSocket.get(), true)) return true;
    // A socket that would block must not stay held, and while it was, `onCreate` would refuse to
    // make another.
    onClose();
    return false;
}

bool AsyncSocket::onConnect(const std::string& host, int port, Wait wait) {
    if (!mSocket) {
        engine::log("AsyncSocket::connect::(mSocket == INVALID_SOCKET)");
        return false;
    }
    if (!GameCommon::tcpconnect(mSocket.get(), host, port)) return false;

    // The wait is counted from here, after the host has been resolved. A refused connection ends
    // it too, so the socket's pending error has to tell success from failure.
    if (const int events = waitFor(POLLOUT, Clock::now() + wait); events == 0) {
        engine::log("AsyncSocket::connect(%s:%d) timeout, ret(%d).", host.c_str(), port, events);
        return false;
    }
    if (const int error = GameCommon::geterror(mSocket.get())) {
        engine::log("AsyncSocket::connect(%s:%d) error = %d.", host.c_str(), port, error);
        return false;
    }
    return true;
}

int AsyncSocket::onSend(const char* buffer, int length, Wait wait) {
    if (!buffer || !mSocket) {
        engine::log("AsyncSocket::Send::(%s)", buffer ? "mSocket == INVALID_SOCKET" : "lpBuf == NULL");
        return kSendFailed;
    }
    // One deadline covers the whole buffer, however many pieces it goes out in.
    const auto deadline = Clock::now() + wait;
    for (int sent = 0; sent < length;) {
        const int result = sendSome(buffer + sent, length - sent, deadline);
        if (result <= 0) {
            // With nothing sent the stream is still whole, so the connection stays up and the
            // caller gets the exact reason.
            if (sent == 0) return result;
            onShutdown(SHUT_RDWR);
            return kSendFailed;
        }
        sent += result;
    }
    return length;
}

int AsyncSocket::sendSome(const char* buffer, int length, Clock::time_point deadline) const {
    while (const int events = waitFor(POLLOUT | POLLPRI, deadline)) {
        // Urgent data alone means that there is no room to write. Together with POLLOUT it does
        // not stop the send.
        if (events == POLLPRI) return kSendException;
        const ssize_t sent = ::send(mSocket.get(), buffer, length, MSG_NOSIGNAL);
        if (sent > 0) return static_cast<int>(sent);
        if (errno != EINTR && errno != EAGAIN) return kSendFailed;
        // Ends the retries even if poll goes on reporting events after the deadline.
        if (Clock::now() >= deadline) break;
    }
    return kSendTimedOut;
}

int AsyncSocket::onReceive(char* buffer, int length, Wait wait) {
    if (!buffer) {
        engine::log("AsyncSocket::Receive::(lpBuf == NULL)");
        return -1;
    }
    if (!mSocket || waitFor(POLLIN, Clock::now() + wait) == 0) return -1;
    return static_cast<int>(TEMP_FAILURE_RETRY(::recv(mSocket.get(), buffer, length, 0)));
}

int AsyncSocket::waitFor(short events, Clock::time_point deadline) const {
    pollfd watched{mSocket.get(), events, 0};
    // Rounding up turns 0.4 ms into 1, where 0 would make the callers spin. A deadline in the past
    // gives 0, since poll takes a negative time as no limit.
    const auto timeLeft = [&] { return std::max(std::chrono::ceil<Wait>(deadline - Clock::now()), Wait::zero()); };
    // The macro evaluates the whole call again after a signal, so a new poll waits only for the
    // time that is left.
    const auto ready = TEMP_FAILURE_RETRY(::poll(&watched, 1, static_cast<int>(timeLeft().count())));
    return ready > 0 ? watched.revents : 0;
}
