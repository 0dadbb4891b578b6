#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include "core/messages/MessageManager.h"
#include "platform/GamePlatformInfo.h"
#include "script/ScriptApi.h"
#include "support/LuaSession.h"
#include "support/Paths.h"
#include "support/Sandbox.h"
#include "support/Stage.h"
#include "update/SeverConsts.h"

namespace {

/// GoogleTest's --gtest_random_seed gives other calls than the usual ones.
TEST(HostileScript, EveryCallReturnsOrRaisesALuaError) {
    constexpr int kRounds = 40;
#ifdef __SANITIZE_ADDRESS__
    // A script is free to leak: it can tie nodes into a ring, or make a list item and give it to no list.
    const __lsan::ScopedDisabler leaksAreAllowed;
#endif
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Sandbox files;
    files.copyDemoPackage();
    SeverConsts::initSearchPath();
    SeverConsts::setAdditionalSearchPath();
    GamePlatformInfo::getInstance()->registerPlatform();
    Stage stage(160, 240);

    const LuaSession lua;
    lua.run("plainGlobals = {}; for name in pairs(_G) do plainGlobals[name] = true end");
    tolua_Gamelua_open(lua.state());
    lua.engine().setGlobal("seed", GTEST_FLAG_GET(random_seed));
    lua.run("Hostile = dofile('" + sourcePath("tests/script/HostileScript.lua") + "')");
    // These reach beyond the sandbox.
    lua.run(R"(spared = { ["libOS.rmdir"] = true, ["HttpClient.send"] = true, ["XHttpClient.send"] = true })");
    lua.run("Hostile.prepare(plainGlobals, spared); math.randomseed(seed)");

    for (int round = 0; round < kRounds; ++round) {
        lua.engine().setGlobal("parent", engine::LuaObject(stage.add(engine::Node::create())));
        lua.run("Hostile.round(parent)");
        if (round % 2 == 0) continue;  // What a round has made lives through the next one, and then dies.
        MessageManager::Get()->update();
        stage.step();
        stage.scene().removeAllChildren();
        lua.collectGarbage();
    }
    // The rest are nearly all fields of table rows that no random lookup has found.
    EXPECT_GT(std::stod(lua.run("Hostile.reach()")), 0.7);
}

}  // namespace
