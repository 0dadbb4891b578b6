#pragma once

#include <chrono>
#include <string>

#include "net/IoSocket.h"

/// A non-blocking socket whose every operation ends within a given wait. For one thread at a time.
class AsyncSocket : private IoSocket {
public:
    using Wait = std::chrono::milliseconds;
    static constexpr Wait kDefaultWait{7000};

    /// What `onSend` returns in place of the length.
    enum SendFailure { kSendTimedOut = 0, kSendFailed = -1, kSendException = -2 };

    bool onCreate(const char* host, int port);
    using IoSocket::onClose;

    /// After a failure the socket is still held, and only good for closing.
    bool onConnect(const std::string& host, int port, Wait wait = kDefaultWait);

    /// The length once all of it has gone out, or a `SendFailure`. A send that fails halfway shuts the connection
    /// down, since the peer could make no sense of what follows. A closed peer raises no SIGPIPE: each send asks for
    /// none, and the process's handler is left to the host, whose JVM checks that its own stays in place.
    int onSend(const char* buffer, int length, Wait wait = kDefaultWait);

    /// The number of bytes read; 0 when the peer has closed the connection; -1 on an error or when nothing came.
    int onReceive(char* buffer, int length, Wait wait = kDefaultWait);

private:
    using Clock = std::chrono::steady_clock;

    /// The poll events that occurred, or 0 when the deadline came first.
    int waitFor(short events, Clock::time_point deadline) const;
    /// The number of bytes that the system took, or a `SendFailure`.
    int sendSome(const char* buffer, int length, Clock::time_point deadline) const;
};
