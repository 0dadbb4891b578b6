#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Handle.h"

/// An HTTP server on a free loopback port that gives the answers a test has set, and 404 otherwise.
class HttpServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
        /// More header lines, such as "Location: /elsewhere".
        std::vector<std::string> headers = {};
        bool honoursRanges = true;
        /// Announces the whole body but sends only this much, then hangs up or, with `stalls`, goes silent.
        std::optional<size_t> cutAfter = std::nullopt;
        bool stalls = false;
    };

    struct Request {
        std::string method;
        /// The path with its query.
        std::string target;
        /// By lower-case name.
        std::map<std::string, std::string> headers;
        std::string body;
    };

    HttpServer();
    ~HttpServer();

    /// Answers requests for `path`, whatever their query, and returns its address.
    std::string serve(const std::string& path, Reply reply);

    std::string url(const std::string& path) const;

    /// Every request so far, in order.
    std::vector<Request> requests() const;

private:
    void acceptConnections();
    void converse(int socket);
    std::shared_ptr<const Reply> record(const Request& request);

    engine::Descriptor mListener;
    int mPort = 0;
    std::thread mAcceptor;

    mutable std::mutex mMutex;  ///< Guards the two below.
    std::map<std::string, std::shared_ptr<const Reply>> mReplies;
    std::vector<Request> mRequests;
};
