#pragma once

#include <sys/resource.h>

#include <csignal>

/// While it lives, a write that would take a file of this process beyond `bytes` falls short or fails.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        // A JVM ignores the signal through a handler of its own, and complains when that is replaced.
        struct sigaction current {};
        ::sigaction(SIGXFSZ, nullptr, &current);
        if (current.sa_handler == SIG_DFL) std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &mBefore);
        const rlimit limited{bytes, mBefore.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &mBefore); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit mBefore{};
};
