#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/lua/LuaValue.h"

struct lua_State;

namespace engine {

/// The process's one Lua state, and the ways in which native code calls into it. Main thread only.
///
/// Every call is protected and leaves the Lua stack as it found it, so it may be made from inside a script. Its result
/// is the function's first: a number truncated, a boolean as 1 or 0, anything else 0. An error gives 0 and goes to the
/// scripts' "__G__TRACKBACK__" function or, without one, to the log with a traceback.
///
/// `require` finds modules through the file utilities and `print` writes to the log.
class LuaEngine {
public:
    static constexpr char kObjectType[] = "Object";

    /// Null until `start`: there are no scripts before the first login.
    static LuaEngine* current();
    /// Makes the engine, with the standard libraries and the engine's own types, unless there is one.
    static LuaEngine& start();
    /// Closes the state, which destroys what the scripts own.
    static void stop();

    LuaEngine(const LuaEngine&) = delete;
    LuaEngine& operator=(const LuaEngine&) = delete;
    ~LuaEngine();

    lua_State* state() const { return mState; }

    /// These three say whether the code ran without an error.
    bool executeString(std::string_view code);
    bool executeScriptFile(const std::string& fileName);
    bool requireModule(std::string_view name);

    void setGlobal(const char* name, const LuaValue& value);

    /// Calls a global function, if there is one, with the object unless that is null. An engine object is typed
    /// `typeName`, by default "Object"; any other keeps its own class.
    int executeGlobalFunctionByName(std::string_view name, const LuaObject& object = {},
                                    const char* typeName = nullptr);

    /// Functions that native code keeps, by reference number. `LuaHandler` owns such a number.
    static int addScriptHandler(lua_State* state, int index);
    int executeHandler(int reference, std::initializer_list<LuaValue> arguments);
    void removeScriptHandler(int reference);

    /// Tables that native code keeps, by reference number. `executeClassFunc` calls a method of one, passing the
    /// object as `executeGlobalFunctionByName` does.
    static int addScriptTableHandler(lua_State* state, int index);
    int executeClassFunc(int reference, const char* method, const LuaObject& object = {},
                         const char* typeName = nullptr);
    void removeScriptTableHandler(int reference);

    /// Logs how many slots the Lua stack can grow to.
    void logStackSize();

private:
    LuaEngine();

    lua_State* mState;
};

}  // namespace engine
