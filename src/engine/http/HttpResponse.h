#pragma once

#include <string>
#include <vector>

#include "engine/http/HttpRequest.h"

namespace engine {

/// What came of a request. It keeps the request alive.
class HttpResponse : public Object {
public:
    /// The response code when no server answered.
    static constexpr int kNoStatus = -1;

    explicit HttpResponse(HttpRequest* request) : mRequest(request) {}

    HttpRequest* getHttpRequest() const { return mRequest.get(); }

    bool isSucceed() const { return mSucceeded; }
    void setSucceed(bool succeeded) { mSucceeded = succeeded; }

    int getResponseCode() const { return mCode; }
    void setResponseCode(int code) { mCode = code; }

    std::vector<char>& getResponseData() { return mData; }
    void setResponseData(std::vector<char> data) { mData = std::move(data); }

    /// Why the transfer failed. It may be empty, as when only the status was wrong.
    const std::string& getErrorBuffer() const { return mError; }
    void setErrorBuffer(std::string text) { mError = std::move(text); }

private:
    Ref<HttpRequest> mRequest;
    bool mSucceeded = false;
    int mCode = kNoStatus;
    std::vector<char> mData;
    std::string mError;
};

}  // namespace engine
