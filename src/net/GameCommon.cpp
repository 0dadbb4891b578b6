/*
 * Wraps the system calls that create, configure and connect a socket, and reports failure through
 * the return value. `tcpsocket` hands a new descriptor to its caller, and the other functions work
 * on one that remains the caller's. For a connect that does not block, `setnonblocking` comes
 * before `tcpconnect`, and `geterror` tells the outcome once the socket is writable.
 */
#include "net/GameCommon.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <sys/socket.h>

#include <cerrno>

#include "engine/base/Log.h"

namespace GameCommon {

engine::Descriptor tcpsocket(const char* host, int port, bool reuse) {
    engine::Descriptor created(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!created) {
        engine::log("socket() error!");
        return {};
    }
    // Has to precede bind, which is where the option takes effect.
    if (reuse) setreuseaddr(created.get(), true);

    sockaddr_in address{};
    address.sin_family = AF_INET;
    // `inet_addr` already returns network order, so only the constant is converted.
    address.sin_addr.s_addr = host ? inet_addr(host) : htonl(INADDR_ANY);
    address.sin_port = htons(port);
    if (const int result = ::bind(created.get(), reinterpret_cast<sockaddr*>(&address), sizeof address)) {
        engine::log("bind address err! ret = %d ", result);
        return {};
    }
    return created;
}

bool tcpconnect(int socket, const std::string& host, int port) {
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found)) {
        engine::log("getaddrinfo: %s", gai_strerror(error));
        return false;
    }
    // Frees the address list on every way out. Only its first entry is tried.
    const engine::Handle<addrinfo, freeaddrinfo> addresses(found);

    // An interrupted connect goes on by itself, like one in progress.
    if (::connect(socket, found->ai_addr, found->ai_addrlen) == 0 || errno == EINPROGRESS || errno == EINTR)
        return true;
    engine::log("socket connect failed");
    return false;
}

bool setnonblocking(int socket, bool on) {
    const int flags = fcntl(socket, F_GETFL);
    // The flags are read first so that the others survive the change.
    return flags != -1 && fcntl(socket, F_SETFL, on ? flags | O_NONBLOCK : flags & ~O_NONBLOCK) != -1;
}

void setreuseaddr(int socket, bool on) {
    const int value = on;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &value, sizeof value);
}

int geterror(int socket) {
    int error = 0;
    socklen_t size = sizeof error;
    // Reading SO_ERROR also clears it, so a second call does not repeat the error. If the query
    // itself fails, its errno is returned.
    return getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

}  // namespace GameCommon
