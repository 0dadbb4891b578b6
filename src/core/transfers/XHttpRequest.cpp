/*
 * Passes a request's response on to its Lua function, and tells the size of the saved file from
 * the shared progress or, until that is known, from the disk.
 */
#include "core/transfers/XHttpRequest.h"

#include <filesystem>

#include "core/files/ZipUncompress.h"

void XHttpRequest::setResponseCallback(engine::LuaHandler handler) {
    mLuaHandler = std::move(handler);
    HttpRequest::setResponseCallback(this, {onCallback});
}

void XHttpRequest::onCallback(engine::Object& target, engine::HttpResponse& response) {
    // A script can pair this selector with any target.
    if (auto* request = dynamic_cast<XHttpRequest*>(&target)) {
        // The Lua side sees the object under the type name given here.
        request->mLuaHandler.call({engine::LuaObject(&response).as("XHttpResponse")});
    }
}

unsigned XHttpRequest::getFileSize() {
    if (mProgress->sizeKnown) return mProgress->totalBytes;
    std::error_code error;
    const auto size = static_cast<unsigned>(std::filesystem::file_size(mSaveTo, error));
    // Nothing is stored on failure, so a later call looks at the disk again.
    if (error) return 0;
    mProgress->downloadedBytes = size;
    mProgress->totalBytes = size;
    mProgress->sizeKnown = true;
    return size;
}

bool XHttpRequest::uncompressTo(const std::string& directory, engine::LuaHandler handler) {
    ZipUncompress::getInstance()->uncompressTo(directory, mSaveTo, std::move(handler));
    return true;
}
