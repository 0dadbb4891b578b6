/*
 * Serves canned HTTP replies over loopback sockets. One thread accepts connections and gives each
 * a thread of its own, which reads a single request, records it, sends the reply set for its path
 * and hangs up. The reply table and the request list are shared between those threads and the
 * test's, and are touched only under the mutex. Shutting sockets down is what ends the threads,
 * since they otherwise sit in blocking calls.
 */
#include "support/HttpServer.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace {

// False on an error as well as at the end of the stream, so the loops built on it stop when the
// client hangs up or the destructor's shutdown reaches the socket.
bool receiveMore(int socket, std::string& bytes) {
    char piece[4096];
    const ssize_t count = ::recv(socket, piece, sizeof piece, 0);
    if (count > 0) bytes.append(piece, count);
    return count > 0;
}

// The kernel may take only part of the bytes, so the rest goes round again. MSG_NOSIGNAL turns a
// client that has hung up into a failed send; without it SIGPIPE could end the whole test process.
void sendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count <= 0) return;
        bytes.remove_prefix(count);
    }
}

// Gives nothing when the connection ends before the request is complete; `converse` then neither
// records nor answers it.
std::optional<HttpServer::Request> receiveRequest(int socket) {
    std::string bytes;
    size_t headSize = 0;
    while ((headSize = bytes.find("\r\n\r\n")) == std::string::npos) {
        if (!receiveMore(socket, bytes)) return std::nullopt;
    }

    HttpServer::Request request;
    std::istringstream head(bytes.substr(0, headSize));
    std::string version;
    head >> request.method >> request.target >> version;
    // A value is read up to its '\r', so the '\n' stays behind and `std::ws` skips it before the
    // next name. "Range: bytes=5-" is stored as "range" with the value "bytes=5-".
    for (std::string name; std::getline(head >> std::ws, name, ':');) {
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        std::getline(head >> std::ws, request.headers[name], '\r');
    }

    // The last read may have gone past the blank line, so the start of the body can be here
    // already. 4 is the length of "\r\n\r\n".
    request.body = bytes.substr(headSize + 4);
    const auto length = request.headers.find("content-length");
    // Without a Content-Length nothing more is awaited, and the body is whatever came along with
    // the head.
    while (length != request.headers.end() && request.body.size() < std::stoul(length->second)) {
        if (!receiveMore(socket, request.body)) return std::nullopt;
    }
    return request;
}

void sendReply(int socket, const HttpServer::Request& request, const HttpServer::Reply& reply) {
    int status = reply.status;
    std::string_view body = reply.body;
    std::ostringstream headers;
    for (const std::string& line : reply.headers) headers << line << "\r\n";

    if (status == 200 && reply.honoursRanges && request.headers.count("range")) {
        const size_t from = std::stoul(request.headers.at("range").substr(std::string_view("bytes=").size()));
        status = from < body.size() ? 206 : 416;
        headers << "Content-Range: bytes "
                << (status == 206 ? std::to_string(from) + "-" + std::to_string(body.size() - 1) : "*") << "/"
                << body.size() << "\r\n";
        body = status == 206 ? body.substr(from) : "no such range";
    }

    sendAll(socket, "HTTP/1.1 " + std::to_string(status) + " Status\r\nConnection: close\r\nContent-Length: " +
                        std::to_string(body.size()) + "\r\n" + headers.str() + "\r\n");
    sendAll(socket, body.substr(0, reply.cutAfter.value_or(body.size())));
}

}  // namespace

HttpServer::HttpServer() : mListener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    ::setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The port is still 0 here, so `bind` picks a free one and `getsockname` writes it back into
    // `address`.
    if (::bind(mListener.get(), generic, size) != 0 || ::listen(mListener.get(), SOMAXCONN) != 0 ||
        ::getsockname(mListener.get(), generic, &size) != 0) {
        throw std::runtime_error("the HTTP server cannot listen");
    }
    mPort = ntohs(address.sin_port);
    // Started last, when the socket listens and the members declared after the thread, the mutex
    // among them, exist.
    mAcceptor = std::thread(&HttpServer::acceptConnections, this);
}

HttpServer::~HttpServer() {
    ::shutdown(mListener.get(), SHUT_RDWR);
    // The shutdown makes the blocked `accept4` fail, which ends the accept loop. That thread joins
    // the connection threads before it returns, so none of them outlives the members it uses.
    mAcceptor.join();
}

std::string HttpServer::serve(const std::string& path, Reply reply) {
    const std::lock_guard lock(mMutex);
    // Shared, so that a conversation still sending the old reply keeps it alive when a test sets
    // another for the same path.
    mReplies[path] = std::make_shared<const Reply>(std::move(reply));
    return url(path);
}

std::string HttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(mPort) + path;
}

std::vector<HttpServer::Request> HttpServer::requests() const {
    const std::lock_guard lock(mMutex);
    return mRequests;
}

void HttpServer::acceptConnections() {
    std::vector<std::pair<engine::Descriptor, std::thread>> connections;
    for (int socket = 0; (socket = ::accept4(mListener.get(), nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        // The descriptor is kept until its thread has been joined, so the socket number that the
        // thread works with cannot be given to another file meanwhile.
        connections.emplace_back(engine::Descriptor(socket), std::thread(&HttpServer::converse, this, socket));
    }
    // The shutdown wakes a thread that waits in `recv`, such as one with a stalled reply; without
    // it the join could wait forever.
    for (auto& [socket, thread] : connections) {
        ::shutdown(socket.get(), SHUT_RDWR);
        thread.join();
    }
}

void HttpServer::converse(int socket) {
    if (const auto request = receiveRequest(socket)) {
        const auto reply = record(*request);
        sendReply(socket, *request, *reply);
        // A stalled reply keeps the connection open and discards what still arrives, until the
        // client hangs up or the server goes.
        for (std::string ignored; reply->stalls && receiveMore(socket, ignored);) ignored.clear();
    }
    ::shutdown(socket, SHUT_WR);
}

std::shared_ptr<const HttpServer::Reply> HttpServer::record(const Request& request) {
    const std::lock_guard lock(mMutex);
    mRequests.push_back(request);
    // "/a?x=1" is looked up as "/a". Without a '?', `find` gives `npos` and `substr` keeps the
    // whole target.
    const auto found = mReplies.find(request.target.substr(0, request.target.find('?')));
    return found != mReplies.end() ? found->second : std::make_shared<const Reply>(Reply{"no such page", 404});
}
