/*
 * Calls Java static methods from Lua through `JavaBridge.callStaticMethod` and checks what comes
 * back. The fixture opens the bridge in a Lua session and wraps it in `call`, so that a test gives
 * just the method, its arguments and its JNI signature. `JavaHost` supplies the answers and
 * records the calls.
 */
#include "engine/lua/JavaBridge.h"

#include <gmock/gmock.h>

#include "support/JavaHost.h"
#include "support/LuaSession.h"

namespace {

struct JavaBridge : testing::Test {
    JavaBridge() {
        engine::lua::openJavaBridge(lua.state());
        lua.run("function call(...) return JavaBridge.callStaticMethod('com/pelomar/engine/EngineHelper', ...) end");
    }

    JavaHost java;
    LuaSession lua;
};

TEST_F(JavaBridge, CallsStaticMethods) {
    java.answer("getNetworkStatus", "2");
    java.answer("getDeviceID", "phone");
    java.answer("getPlatformLoginStatus", "true");
    EXPECT_EQ(lua.run("call('getNetworkStatus', {}, '()I')"), "true, 2");
    EXPECT_EQ(lua.run("call('getDeviceID', {}, '()Ljava/lang/String;')"), "true, phone");
    EXPECT_EQ(lua.run("call('getPlatformLoginStatus', {}, '()Z')"), "true, true");
    // The signature decides the conversion: 7.9 reaches the `I` parameter as 7, and a `V` method
    // yields true and nil.
    EXPECT_EQ(lua.run("call('showWaitingView', { true, 7.9, 'wait' }, '(ZILjava/lang/String;)V')"), "true, nil");
    EXPECT_THAT(java.takeCalls("show"), testing::ElementsAre("showWaitingView(true, 7, wait)"));
}

TEST_F(JavaBridge, ReportsWhatTheHostCannotDo) {
    java.failIn("getNetworkStatus");
    EXPECT_EQ(lua.run("call('getNetworkStatus', {}, '()I')"), "false, the method threw an exception");
    EXPECT_EQ(lua.run("call('getNetworkStatus', {}, '()F')"), "false, no such method");
}

TEST_F(JavaBridge, RefusesMalformedCalls) {
    // In turn: an argument too few, a number for a string, an unsupported return type, text after
    // the return type, and a method name that is refused.
    for (const char* arguments :
         {"'openUrlOutside', {}, '(Ljava/lang/String;)V'", "'openUrlOutside', { 1 }, '(Ljava/lang/String;)V'",
          "'getDeviceID', {}, '()Ljava/lang/Object;'", "'getNetworkStatus', {}, '()II'", "'<clinit>', {}, '()V'"}) {
        EXPECT_THAT(lua.errorOf(std::string("call(") + arguments + ")"), testing::HasSubstr("bad argument"))
            << arguments;
    }
    EXPECT_THAT(java.takeCalls(), testing::IsEmpty());
}

}  // namespace
