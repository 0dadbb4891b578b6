#pragma once

namespace engine {

/// Keeps libcurl's process-wide state set up. libcurl counts these, and cleans up after the last.
class CurlLibrary {
public:
    CurlLibrary();
    ~CurlLibrary();
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;
};

}  // namespace engine
