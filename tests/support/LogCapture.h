#pragma once

#include <string>

#include "engine/base/Handle.h"

/// Collects what is logged while it lives, and passes it on to standard error when it goes.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// Everything logged since the start or the last `take`.
    std::string text() const;
    /// `text()`, after which the capture starts afresh.
    std::string take();

private:
    std::string readFrom(off_t offset) const;

    engine::Descriptor mStandardError;
    engine::Descriptor mCaptured;
    off_t mTaken = 0;
};
