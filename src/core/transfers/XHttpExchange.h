#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/transfers/XHttpRequest.h"
#include "engine/base/Handle.h"
#include "engine/http/HttpExchange.h"

/// The worker's side of one `XHttpRequest`. The file only ever holds a beginning of what the address serves: an error
/// page goes to memory instead, and a server that ignores the range makes the file start over.
class XHttpExchange : public engine::HttpExchange {
public:
    XHttpExchange(const XHttpRequest& request, int connectSeconds, int kilobytesPerSecond);

private:
    bool exchange() override;
    bool openFile();
    bool transfer();
    void setLimits(engine::CurlTransfer& curl) const;

    /// Whether the answer is what was asked for: the whole, or the rest from the right byte on.
    bool isWanted(const engine::CurlTransfer& curl) const;
    bool startOverIfWhole(const engine::CurlTransfer& curl);
    bool receive(const engine::CurlTransfer& curl, std::string_view bytes);
    bool failOnFile(const char* action);

    const std::string mSaveTo;
    const int mKilobytesPerSecond;
    const std::shared_ptr<XHttpProgress> mProgress;
    engine::Descriptor mFile;
    int64_t mResumeOffset = 0;
};
