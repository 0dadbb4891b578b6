#pragma once

#include <gmock/gmock.h>

#include "core/files/GameFiles.h"
#include "platform/GamePlatformInfo.h"
#include "support/JavaHost.h"
#include "support/Sandbox.h"
#include "update/SeverConsts.h"

/// An application of version 1.0.0 that has been launched as far as its search paths.
class UpdateFixture : public testing::Test {
protected:
    UpdateFixture() {
        GamePlatformInfo::Get()->registerPlatform();
        SeverConsts::initSearchPath();
        SeverConsts::setAdditionalSearchPath();
    }
    ~UpdateFixture() override { SeverConsts::Free(); }

    static SeverConsts& flow() { return *SeverConsts::Get(); }

    static std::string config(const std::string& version, const std::string& members = R"("sever": "nowhere")") {
        return R"({"version": 1, "localVerson": ")" + version + "\", " + members + "}";
    }

    /// What a new process would do.
    static void relaunch() {
        SeverConsts::Free();
        flow().init("game.cfg");
    }

    Sandbox files;
    JavaHost host;
};
