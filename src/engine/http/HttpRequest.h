#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class HttpResponse;

/// What a request's target is asked to do with the response. Empty does nothing.
struct CallFuncND {
    void (*call)(Object& target, HttpResponse& response) = nullptr;
};

/// What to ask a server. A client takes what it needs when the request is sent; later changes do not reach the
/// transfer.
class HttpRequest : public Object {
public:
    enum Type : int { kHttpGet = 0, kHttpPost = 1, kHttpUnkown = 4 };

    Type getRequestType() const { return mType; }
    void setRequestType(Type type) { mType = type; }

    const std::string& getUrl() const { return mUrl; }
    void setUrl(std::string url) { mUrl = std::move(url); }

    /// The body of a POST.
    const std::string& getRequestData() const { return mData; }
    void setRequestData(std::string_view bytes) { mData = bytes; }

    /// Whole lines, such as "Accept: text/plain".
    const std::vector<std::string>& getHeaders() const { return mHeaders; }
    void setHeaders(std::vector<std::string> lines) { mHeaders = std::move(lines); }

    /// The tag and the user data are the sender's own, to tell its requests apart.
    const std::string& getTag() const { return mTag; }
    void setTag(std::string tag) { mTag = std::move(tag); }
    void* getUserData() const { return mUserData; }
    void setUserData(void* data) { mUserData = data; }

    /// The request keeps its target alive, unless it is its own.
    void setResponseCallback(Object* target, CallFuncND selector) {
        mTarget = target;
        mKeptTarget = target == this ? nullptr : target;
        mSelector = selector;
    }
    Object* getTarget() const { return mTarget; }
    CallFuncND getSelector() const { return mSelector; }

private:
    Type mType = kHttpUnkown;
    std::string mUrl;
    std::string mData;
    std::vector<std::string> mHeaders;
    std::string mTag;
    void* mUserData = nullptr;
    Object* mTarget = nullptr;
    Ref<Object> mKeptTarget;
    CallFuncND mSelector;
};

}  // namespace engine
