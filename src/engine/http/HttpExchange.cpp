/*
 * Carries one request through libcurl on a worker thread and holds the outcome until it can be
 * moved into a response. An atomic state joins the two threads: run() and abort() both try to move
 * it out of Queued, and whichever comes first decides whether the transfer takes place. The
 * outcome fields are plain, so fill() must wait for Answered.
 */
#include "engine/http/HttpExchange.h"

#include "engine/http/CurlTransfer.h"

namespace engine {

HttpExchange::HttpExchange(const HttpRequest& request, int connectSeconds)
    : mType(request.getRequestType()),
      mUrl(request.getUrl()),
      mData(request.getRequestData()),
      mHeaders(request.getHeaders()),
      mConnectSeconds(connectSeconds) {}

void HttpExchange::run() {
    if (!leaveQueue(State::Running)) return;
    mSucceeded = exchange();
    // Comes last, since this atomic store makes the plain outcome fields visible to a thread that
    // then sees Answered.
    mState = State::Answered;
}

void HttpExchange::abort() {
    leaveQueue(State::Dropped);
    mAborted = true;
}

bool HttpExchange::leaveQueue(State next) {
    State expected = State::Queued;
    return mState.compare_exchange_strong(expected, next);
}

void HttpExchange::fill(HttpResponse& response) {
    response.setSucceed(mSucceeded);
    response.setResponseCode(mStatus);
    response.setResponseData(std::move(mBody));
    response.setErrorBuffer(std::move(mError));
}

void HttpExchange::prepare(CurlTransfer& curl) {
    constexpr long kMaxRedirects = 30;
    curl.set(CURLOPT_CONNECTTIMEOUT, mConnectSeconds);
    curl.setHeaders(mHeaders);
    if (mType == HttpRequest::kHttpPost) {
        curl.set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(mData.size()));
        // libcurl keeps this pointer without copying the bytes, so mData must outlive the
        // transfer.
        curl.set(CURLOPT_POSTFIELDS, mData.data());
    } else {
        curl.set(CURLOPT_FOLLOWLOCATION, 1L);
        curl.set(CURLOPT_MAXREDIRS, kMaxRedirects);
    }
    curl.onBody([this](std::string_view bytes) {
        keepInMemory(bytes);
        return true;
    });
    curl.onProgress([this](curl_off_t, curl_off_t) { return !mAborted; });
}

bool HttpExchange::perform(CurlTransfer& curl) {
    const CURLcode result = curl.perform();
    // Zero means that no status was received, so kNoStatus stays.
    if (curl.status() != 0) mStatus = static_cast<int>(curl.status());
    return result == CURLE_OK || fail(curl.errorText());
}

bool HttpExchange::fail(std::string reason) {
    if (mError.empty()) mError = std::move(reason);
    return false;
}

}  // namespace engine
