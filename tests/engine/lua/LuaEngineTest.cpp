/*
 * Exercises the engine's ways into Lua: global functions, kept handlers, methods of kept tables,
 * modules and script files. Tests define functions through `lua`, call them through `scripts`,
 * which is the same session's engine, and compare integer results or text in the captured log.
 * Failures come back as 0 or false, so the log tells whether an error was reported as well.
 */
#include "engine/lua/LuaEngine.h"

#include <gmock/gmock.h>

#include <lua.hpp>

#include "engine/files/FileUtils.h"
#include "engine/lua/LuaHandler.h"
#include "engine/lua/Module.h"
#include "support/LogCapture.h"
#include "support/LuaSession.h"
#include "support/Sandbox.h"

namespace {

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;

struct Page : Object {};

struct LuaEngineTest : testing::Test {
    // Registers `Page` as a subtype of `Object`, so that scripts can tell the two apart by
    // `tolua.type`.
    LuaEngineTest() { lua::Module(lua.state()).type<Page, Object>("Page"); }

    Sandbox sandbox;
    LogCapture log;
    LuaSession lua;
    // Bound to the engine of `lua`, so it has to be declared after that member.
    LuaEngine& scripts = lua.engine();
};

TEST_F(LuaEngineTest, AGlobalsResultBecomesAnInteger) {
    // True counts as 1 and 2.7 is cut to 2, while the string '3' is not converted and gives 0. A
    // missing result, an error, and a global that is no function give 0 too.
    const std::pair<std::string, int> cases[] = {
        {"function() return true end", 1},
        {"function() return 2.7 end", 2},
        {"function() return '3' end", 0},
        {"function() end", 0},
        {"function() error() end", 0},
        {"4", 0},
        {"nil", 0},
    };
    for (const auto& [global, expected] : cases) {
        lua.run("hook = " + global);
        EXPECT_EQ(scripts.executeGlobalFunctionByName("hook"), expected) << global;
        // The Lua stack must be empty again after failed calls as well, or leftovers would pile up
        // with repeated calls.
        EXPECT_EQ(lua_gettop(lua.state()), 0) << global;
    }
}

TEST_F(LuaEngineTest, PassesTheObjectUnderTheTypeAskedFor) {
    // The inner parentheses cut `...` to its first value, which is nil when no argument was
    // passed; `select` tells the number of arguments apart from that.
    lua.run("function hook(...) seen = select('#', ...) .. ' ' .. tolua.type((...)) end");
    const auto seenFor = [&](Object* object, const char* typeName) {
        scripts.executeGlobalFunctionByName("hook", object, typeName);
        return lua.run("seen");
    };
    // A null object adds no argument at all, rather than a nil one.
    EXPECT_EQ(seenFor(nullptr, "Page"), "0 nil");
    EXPECT_EQ(seenFor(makeRef<Page>().get(), nullptr), "1 Object");
    EXPECT_EQ(seenFor(makeRef<Page>().get(), "Page"), "1 Page");
    // This object is no `Page`, so the requested name gives way to its actual type.
    EXPECT_EQ(seenFor(makeRef<Object>().get(), "Page"), "1 Object");
}

TEST_F(LuaEngineTest, ACallFromInsideAScriptKeepsItsCallersValues) {
    lua::Module(lua.state()).function("relay", [](const std::string& name) {
        return LuaEngine::current()->executeGlobalFunctionByName(name);
    });
    lua.run("function good() return 5 end; function bad() error('no') end");
    // `relay` gives back its name argument after the integer, so a nested call that disturbed the
    // caller's stack would show in the second value.
    EXPECT_EQ(lua.run("relay('good')"), "5, good");
    EXPECT_EQ(lua.run("relay('bad')"), "0, bad");
    // A coroutine has a Lua stack of its own, so the nested call must not upset that one either.
    EXPECT_EQ(lua.run("coroutine.wrap(function() return relay('good') end)()"), "5, good");
}

TEST_F(LuaEngineTest, AHandlerKeepsItsFunctionUntilItGoes) {
    LuaHandler handler = lua.handler("function(name, page) print(name, tolua.type(page)); return true end");
    const int reference = handler.reference();
    // No Lua variable holds the function, so it survives this collection through the handler
    // alone.
    lua.collectGarbage();
    EXPECT_EQ(handler.sendEvent("enter", makeRef<Page>().get(), "Page"), 1);
    EXPECT_THAT(log.take(), HasSubstr("enter\tPage"));

    handler = {};
    // The number outlives the handler, but the function behind it has been let go: the event gives
    // 0 and logs nothing.
    EXPECT_EQ(LuaHandler::adopt(reference).sendEvent("enter"), 0);
    EXPECT_EQ(log.take(), "");
}

TEST_F(LuaEngineTest, CallsAMethodOfAKeptTable) {
    lua.run("counter = { base = 4, add = function(self, page) return self.base + (page and 1 or 0) end }");
    lua_getglobal(lua.state(), "counter");
    const int table = LuaEngine::addScriptTableHandler(lua.state(), -1);
    // The table goes in as `self`: 4 + 0 without a page, and 4 + 1 = 5 with one in the next call.
    EXPECT_EQ(scripts.executeClassFunc(table, "add"), 4);
    EXPECT_EQ(scripts.executeClassFunc(table, "add", makeRef<Page>().get()), 5);
    EXPECT_EQ(scripts.executeClassFunc(table, "base"), 0);
    scripts.removeScriptTableHandler(table);
    EXPECT_EQ(scripts.executeClassFunc(table, "add"), 0);
    EXPECT_EQ(log.take(), "");
}

TEST_F(LuaEngineTest, RequiresDecodedFilesFromTheSearchPaths) {
    sandbox.addToPackage("lua/ui/List.lua", "return 'packaged'");
    // Stored backwards, since the decoder set below reverses the bytes. The decoded text is
    // `return 'updated'`, and this folder comes before `lua` in the search paths.
    sandbox.addToHome("update/ui/List.lua", "'detadpu' nruter");
    FileUtils::instance().setSearchPaths({sandbox.home("update"), "lua"});
    FileUtils::instance().setDecodeBufferFun(
        [](std::string bytes) { return std::optional(std::string(bytes.rbegin(), bytes.rend())); });
    EXPECT_EQ(lua.run("require('ui.List')"), "updated");

    // Were the name pasted into Lua source, its quote would end the string and the rest would run
    // as code and set `injected`.
    EXPECT_FALSE(scripts.requireModule("x\"; injected = true --"));
    EXPECT_EQ(lua.run("injected"), "nil");
}

TEST_F(LuaEngineTest, ReportsErrorsWithFileLineAndTraceback) {
    sandbox.addToPackage("Broken.lua", "local function inner()\n  error('boom')\nend\ninner()");
    sandbox.addToPackage("Syntax.lua", "\nend");
    EXPECT_FALSE(scripts.requireModule("Broken"));
    EXPECT_THAT(log.take(), AllOf(HasSubstr("[LUA ERROR] Broken.lua:2: boom"), HasSubstr("Broken.lua:4: in main")));
    EXPECT_FALSE(scripts.executeScriptFile("Syntax.lua"));
    EXPECT_THAT(log.take(), HasSubstr("[LUA ERROR] Syntax.lua:2:"));

    // Once a script defines this global, it receives the error text and the log stays empty.
    EXPECT_TRUE(scripts.executeString("function __G__TRACKBACK__(text) reported = text end"));
    EXPECT_FALSE(scripts.executeScriptFile("Broken.lua"));
    EXPECT_EQ(lua.run("reported"), "Broken.lua:2: boom");
    EXPECT_EQ(log.take(), "");
}

}  // namespace
