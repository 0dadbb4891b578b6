/*
 * Binds two HTTP clients with their request and response types for scripts. `client` registers the
 * members that both clients share and returns the open class, so `bindHttp` can chain the extra
 * members of `XHttpClient`. The derived request and response types are registered after their
 * bases, which they name as parents.
 */
#include "core/transfers/XHttpClient.h"
#include "engine/http/HttpClient.h"
#include "engine/lua/Module.h"
#include "script/api/Families.h"

namespace {

using namespace engine;
using namespace engine::lua;

// `Client` must provide the seven members named here, or the template does not compile. A member
// that one client lacks belongs after the call in `bindHttp`.
template <class Client>
Class<Client> client(Module& module, const char* name) {
    return module.type<Client, Object>(name)
        .function("getInstance", &Client::getInstance)
        .function("destroyInstance", &Client::destroyInstance)
        .method("send", &Client::send, orNil)
        .method("setTimeoutForConnect", &Client::setTimeoutForConnect)
        .method("getTimeoutForConnect", &Client::getTimeoutForConnect)
        .method("setTimeoutForRead", &Client::setTimeoutForRead)
        .method("getTimeoutForRead", &Client::getTimeoutForRead);
}

// `length` says how many leading bytes of `data` form the body: "a=1&b=2" with length 3 sets
// "a=1". Bytes are counted, so a zero byte does not end the body.
void setRequestData(HttpRequest& request, Bytes data, unsigned length) {
    request.setRequestData(data.first(static_cast<int>(length)));
}

// An empty body yields a null pointer instead of an empty string. The result carries no length, so
// for binary data use `getRequestDataSize`, which also counts bytes after a zero.
const char* getRequestData(const HttpRequest& request) {
    return request.getRequestData().empty() ? nullptr : request.getRequestData().c_str();
}

void bindRequests(Module& module) {
    module.opaque<CallFuncND>("CallFuncND");
    module.type<HttpRequest, Object>("HttpRequest")
        .constant("kHttpGet", HttpRequest::kHttpGet)
        .constant("kHttpPost", HttpRequest::kHttpPost)
        .constant("kHttpUnkown", HttpRequest::kHttpUnkown)
        .constructor<>()
        .autorelease()
        .method("setRequestType", &HttpRequest::setRequestType)
        .method("getRequestType", &HttpRequest::getRequestType)
        .method("setUrl", &HttpRequest::setUrl)
        .method("getUrl", &HttpRequest::getUrl)
        .method("setRequestData", setRequestData)
        .method("getRequestData", getRequestData)
        .method("getRequestDataSize", [](const HttpRequest& request) { return request.getRequestData().size(); })
        .method("setTag", &HttpRequest::setTag)
        .method("getTag", &HttpRequest::getTag)
        .method("setUserData", &HttpRequest::setUserData)
        .method("getUserData", &HttpRequest::getUserData)
        .method("setResponseCallback", &HttpRequest::setResponseCallback, orNil)
        .method("getTarget", &HttpRequest::getTarget)
        .method("getSelector", &HttpRequest::getSelector)
        .method("setHeaders", &HttpRequest::setHeaders)
        .method("getHeaders", &HttpRequest::getHeaders);
    // `setResponseCallback` is bound again because this class has its own version, which differs
    // from the one bound for the base.
    module.type<XHttpRequest, HttpRequest>("XHttpRequest")
        .constructor<>()
        .creator()
        .destructor()
        .method("setResponseCallback", &XHttpRequest::setResponseCallback)
        .method("getCurrentPos", &XHttpRequest::getCurrentPos)
        .method("setCurrentPos", &XHttpRequest::setCurrentPos)
        .method("getFileSize", &XHttpRequest::getFileSize)
        .method("setFileSize", &XHttpRequest::setFileSize)
        .method("setSaveTo", &XHttpRequest::setSaveTo)
        .method("getSaveTo", &XHttpRequest::getSaveTo)
        .method("uncompressTo", &XHttpRequest::uncompressTo, noEcho);
}

void bindResponses(Module& module) {
    // `getHttpRequest` presents the request under the type name `XHttpRequest`, so scripts can
    // call `getSaveTo` and the like without a cast. `getResponseData` hands over the address of
    // the data together with the response it belongs to, not a copy.
    module.type<HttpResponse, Object>("HttpResponse")
        .constructor<HttpRequest*>(orNil)
        .autorelease()
        .method("getHttpRequest",
                [](HttpResponse& self) { return LuaObject(self.getHttpRequest()).as("XHttpRequest"); })
        .method("isSucceed", &HttpResponse::isSucceed)
        .method("setSucceed", &HttpResponse::setSucceed)
        .method("getResponseData", [](HttpResponse& self) { return LuaObject(&self.getResponseData(), &self); })
        .method("setResponseData", &HttpResponse::setResponseData)
        .method("getResponseCode", &HttpResponse::getResponseCode)
        .method("setResponseCode", &HttpResponse::setResponseCode)
        .method("getErrorBuffer", &HttpResponse::getErrorBuffer)
        .method("setErrorBuffer", &HttpResponse::setErrorBuffer);
    module.type<XHttpResponse, HttpResponse>("XHttpResponse")
        .method("getResponseDataForLua", &XHttpResponse::getResponseDataForLua);
}

}  // namespace

void api::bindHttp(Module& module) {
    bindRequests(module);
    bindResponses(module);
    client<HttpClient>(module, "HttpClient");
    // The lambda for `dispatchResponseCallbacks` accepts a number and ignores it, because the C++
    // method takes no argument.
    client<XHttpClient>(module, "XHttpClient")
        .method("cleanupRequest", &XHttpClient::cleanupRequest)
        .method("setLimitSpeed", &XHttpClient::setLimitSpeed)
        .method("setStop", &XHttpClient::setStop)
        .method("dispatchResponseCallbacks", [](XHttpClient& self, float) { self.dispatchResponseCallbacks(); });
}
