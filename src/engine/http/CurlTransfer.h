#pragma once

#include <curl/curl.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/http/CurlLibrary.h"

namespace engine {

/// One blocking libcurl transfer, for a worker thread. It opens a connection of its own, verifies a TLS peer and
/// its name, raises no signals and discards the body, until told otherwise.
class CurlTransfer {
public:
    /// Takes a piece of the body; false aborts the transfer.
    using BodySink = std::function<bool(std::string_view bytes)>;
    /// Gets the bytes received and those expected (0 while unknown), about once a second even when nothing arrives;
    /// false aborts the transfer.
    using Progress = std::function<bool(curl_off_t received, curl_off_t expected)>;

    explicit CurlTransfer(const std::string& url);

    /// An option that libcurl refuses makes `perform` fail.
    template <class Value>
    void set(CURLoption option, Value value) {
        if (mSetupResult == CURLE_OK) mSetupResult = curl_easy_setopt(mEasy.get(), option, value);
    }

    void setHeaders(const std::vector<std::string>& lines);
    void onBody(BodySink sink) { mBodySink = std::move(sink); }
    void onProgress(Progress progress) { mProgress = std::move(progress); }

    /// May be called again, with other options.
    CURLcode perform();

    // These three are also valid inside the body sink.

    /// The HTTP status or FTP reply code; 0 when there was none.
    long status() const;
    /// The size that the server announced; -1 when it did not.
    curl_off_t contentLength() const;
    /// The value of a header of the answer; empty when it has none.
    std::string header(const char* name) const;

    /// libcurl's words for the last failure.
    std::string errorText() const { return mErrorText; }

private:
    static size_t receive(char* bytes, size_t size, size_t count, void* self);
    static int report(void* self, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t);

    CurlLibrary mLibrary;
    Handle<curl_slist, curl_slist_free_all> mHeaders;
    BodySink mBodySink;
    Progress mProgress;
    char mErrorText[CURL_ERROR_SIZE] = {};
    Handle<CURL, curl_easy_cleanup> mEasy;
    CURLcode mSetupResult;
};

}  // namespace engine
