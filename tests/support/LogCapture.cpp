/*
 * Points the standard error descriptor itself at a file in memory, so that output is caught
 * whichever library writes it, and puts the old target back at the end.
 */
#include "support/LogCapture.h"

#include <sys/mman.h>

#include <cstdio>

LogCapture::LogCapture() : mStandardError(::dup(STDERR_FILENO)), mCaptured(::memfd_create("log", MFD_CLOEXEC)) {
    ::dup2(mCaptured.get(), STDERR_FILENO);
}

LogCapture::~LogCapture() {
    ::dup2(mStandardError.get(), STDERR_FILENO);
    // From 0, so that text already taken is passed on too.
    std::fputs(readFrom(0).c_str(), stderr);
}

std::string LogCapture::text() const { return readFrom(mTaken); }

std::string LogCapture::take() {
    std::string taken = text();
    mTaken += static_cast<off_t>(taken.size());
    return taken;
}

// `pread` leaves the file position alone, which the writers share through the duplicated
// descriptor.
std::string LogCapture::readFrom(off_t offset) const {
    std::string text;
    char block[4096];
    for (ssize_t count; (count = ::pread(mCaptured.get(), block, sizeof block, offset)) > 0; offset += count) {
        text.append(block, count);
    }
    return text;
}
