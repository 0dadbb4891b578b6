#pragma once

#include "core/transfers/XHttpRequest.h"
#include "engine/http/HttpDispatcher.h"

/// The scripts' HTTP client: GET and POST, one at a time, into memory or into a file that can be resumed. A request
/// succeeds with status 200, or 206 when it resumes. A transfer may take any time, whatever the read time-out, but ends
/// after ten seconds without a byte. Main thread only.
class XHttpClient : public engine::HttpDispatcher {
public:
    static XHttpClient* getInstance();

    /// Requests that are still under way are never answered. The next `getInstance` makes a fresh client.
    static void destroyInstance();

    /// Null does nothing. A type other than GET and POST succeeds without a transfer, with the code -1.
    void send(XHttpRequest* request);

    /// For requests sent from now on. 0 is no limit.
    void setLimitSpeed(int kilobytesPerSecond) { mLimitSpeed = kilobytesPerSecond; }

    /// Stopping fails the running request, and drops unanswered those that wait and those sent while it lasts.
    void setStop(bool stopped);

    void cleanupRequest() { setStop(true); }

private:
    int mLimitSpeed = 0;
    bool mStopped = false;
};
