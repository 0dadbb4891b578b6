/*
 * Runs the same Lua loops against a Counter bound by engine::lua::Module and one bound by
 * tolua_Counter_open, each in a Lua state of its own, and requires the first to be no slower.
 */
#include <lua.hpp>
#include <stdexcept>
#include <string>

#include "engine/Counter.h"
#include "engine/base/Handle.h"
#include "engine/lua/LuaEngine.h"
#include "engine/lua/Module.h"
#include "support/Figures.h"

int tolua_Counter_open(lua_State* state);

namespace {

constexpr int kRepeats = 100000;

void repeat(lua_State* state, const std::string& statement) {
    // The loop is written in Lua, so compiling the chunk and entering it is spread over 100,000
    // statements. Both names are locals, which spares each pass a lookup of globals.
    const std::string code =
        "local counter, value = Counter() for i = 1, " + std::to_string(kRepeats) + " do " + statement + " end";
    if (luaL_dostring(state, code.c_str()) != 0) throw std::runtime_error(lua_tostring(state, -1));
}

}  // namespace

FIGURES(Binder) {
    lua_State* ours = engine::LuaEngine::start().state();
    engine::lua::Module(ours)
        .type<Counter>("Counter")
        .constructor<>()
        .method("add", &Counter::add)
        .variable("total", &Counter::total);

    const engine::Handle<lua_State, lua_close> generated(luaL_newstate());
    luaL_openlibs(generated.get());
    tolua_Counter_open(generated.get());

    const auto compare = [&](const std::string& name, const std::string& statement) {
        const auto seconds =
            bestSeconds({[&] { repeat(ours, statement); }, [&] { repeat(generated.get(), statement); }});
        // One call of repeat runs the statement 100,000 times, so 0.005 s comes to 50 ns.
        report("bound " + name + ", ns", seconds[0] / kRepeats * 1e9);
        reportAtMost("bound " + name + " / generated binding", seconds[0] / seconds[1], 1.0);
    };
    compare("method call", "value = counter:add(1)");
    compare("field read", "value = counter.total");
}
