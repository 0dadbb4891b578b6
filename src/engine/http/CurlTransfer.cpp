#include "engine/http/CurlTransfer.h"

#include <new>

namespace engine {

CurlTransfer::CurlTransfer(const std::string& url)
    : mEasy(curl_easy_init()), mSetupResult(mEasy ? CURLE_OK : CURLE_FAILED_INIT) {
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_ERRORBUFFER, mErrorText);
    set(CURLOPT_FORBID_REUSE, 1L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_WRITEFUNCTION, &receive);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &report);
    set(CURLOPT_XFERINFODATA, this);
}

void CurlTransfer::setHeaders(const std::vector<std::string>& lines) {
    curl_slist* list = nullptr;
    for (const std::string& line : lines) list = curl_slist_append(list, line.c_str());
    mHeaders.reset(list);
    set(CURLOPT_HTTPHEADER, list);
}

CURLcode CurlTransfer::perform() { return mSetupResult == CURLE_OK ? curl_easy_perform(mEasy.get()) : mSetupResult; }

long CurlTransfer::status() const {
    long code = 0;
    curl_easy_getinfo(mEasy.get(), CURLINFO_RESPONSE_CODE, &code);
    return code;
}

curl_off_t CurlTransfer::contentLength() const {
    curl_off_t length = -1;
    curl_easy_getinfo(mEasy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length;
}

std::string CurlTransfer::header(const char* name) const {
    constexpr int kLastRequest = -1;
    curl_header* found = nullptr;
    return curl_easy_header(mEasy.get(), name, 0, CURLH_HEADER, kLastRequest, &found) == CURLHE_OK ? found->value : "";
}

size_t CurlTransfer::receive(char* bytes, size_t size, size_t count, void* self) {
    const BodySink& sink = static_cast<CurlTransfer*>(self)->mBodySink;
    try {
        return !sink || sink({bytes, size * count}) ? size * count : 0;
    } catch (const std::bad_alloc&) {
        return 0;  // A body too large for memory fails its transfer, not the process.
    }
}

int CurlTransfer::report(void* self, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
    const Progress& progress = static_cast<CurlTransfer*>(self)->mProgress;
    return progress && !progress(received, expected);
}

}  // namespace engine
