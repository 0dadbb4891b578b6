/*
 * Gives native functions and variables to Lua as closures over a Binding, and checks the arguments
 * before Call::run makes the native call. Functions go through callFunction, which walks a chain
 * of overloads from the newest back until one fits. Getters and setters go through access, which
 * has no overloads and first brings the object, index and value into fixed positions. Misfits end
 * as Lua errors, which do not return to the caller.
 */
#include "engine/lua/Binding.h"

#include <tolua++.h>

#include <cstdarg>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/lua/Box.h"
#include "engine/lua/Call.h"

namespace engine::lua {
namespace {

using Kind = Parameter::Kind;
using Role = Binding::Role;

// Lua frees the userdata that holds a Binding without running a destructor, as pushBinding() gives
// it no __gc.
static_assert(std::is_trivially_destructible_v<Binding>);

const Binding& runningBinding(lua_State* state) {
    return *static_cast<const Binding*>(lua_touserdata(state, lua_upvalueindex(1)));
}

bool acceptsNil(const Binding& binding, int position) {
    switch (binding.parameter(position).kind) {
        case Kind::Self: return true;  // It has an error of its own.
        case Kind::Pointer: return binding.options.acceptsNil || binding.defaultAt(position);
        default: return false;
    }
}

/// When the value does not fit, `error` says what would.
bool fits(lua_State* state, const Binding& binding, int position, tolua_Error& error) {
    const Parameter& parameter = binding.parameter(position);
    switch (parameter.kind) {
        // The 0 tells tolua++ that a missing argument does not pass; defaults are handled in
        // argumentsFit().
        case Kind::ClassTable: return tolua_isusertable(state, position, parameter.type->name, 0, &error);
        case Kind::Boolean: return tolua_isboolean(state, position, 0, &error);
        case Kind::Number: return tolua_isnumber(state, position, 0, &error);
        case Kind::Text: return tolua_isstring(state, position, 0, &error);
        case Kind::UserData: return tolua_isuserdata(state, position, 0, &error);
        case Kind::Handler: error = {position, 0, "function"}; return lua_isfunction(state, position);
        default: break;
    }
    error = {position, 0, parameter.type->name};
    if (const Box* box = Box::at(state, position)) return box->isA(*parameter.type);
    return lua_isnil(state, position) && acceptsNil(binding, position);
}

bool argumentsFit(lua_State* state, const Binding& binding, int given, tolua_Error& error) {
    const int count = binding.native.parameterCount;
    for (int position = 1; position <= count; ++position) {
        // Defaults belong to the last parameters, so once a missing one has a default, the rest do
        // too. With 3 parameters, 1 default and 2 arguments, position 3 ends the check here.
        if (position > given && binding.defaultAt(position)) return true;
        if (!fits(state, binding, position, error)) return false;
    }
    // Surplus arguments are an error at position count + 1, which lets another overload take them.
    return given <= count || tolua_isnoobj(state, count + 1, &error);
}

/// `text` begins with "#f" or "#v", which has tolua++ add what was given and what was expected.
[[noreturn]] void raiseCheckError(lua_State* state, const Binding& binding, const std::string& text,
                                  tolua_Error error) {
    // The index of a surplus argument is past the parameter list, so it must not be looked up
    // there.
    const bool isConst = error.index <= binding.native.parameterCount && binding.parameter(error.index).isConst;
    const std::string expected = std::string(isConst ? "const " : "") + (error.type ? error.type : "[undeclared]");
    error.type = expected.c_str();
    tolua_error(state, text.c_str(), &error);
    std::abort();
}

int callFunction(lua_State* state) {
    const Binding* binding = &runningBinding(state);
    const int given = lua_gettop(state);
    tolua_Error error;
    while (!argumentsFit(state, *binding, given, error)) {
        if (!binding->previous) {
            // When none fits, the error is about the overload tried last, which is the one bound
            // first.
            raiseCheckError(state, *binding, std::string("#ferror in function '") + binding->name + "'.", error);
        }
        binding = binding->previous;
    }
    const int results = Call::run(state, *binding, given);
    // The first result, the new object, lies at -results. Keeping its box stops the collector from
    // taking it.
    if (binding->role == Role::KeptConstructor) keepBox(state, -results);
    return results;
}

void checkIndex(lua_State* state, const Binding& binding) {
    tolua_Error error;
    if (!fits(state, binding, 2, error)) raiseCheckError(state, binding, "#vinvalid type in array indexing.", error);
    const int index = toInteger<int>(lua_tonumber(state, 2));
    // The sign test comes first because a negative index would turn huge in the cast. A length of
    // 4 takes 0 to 3.
    if (index < 0 || static_cast<size_t>(index) >= binding.arrayLength)
        raiseError(state, "array indexing out of range.");
}

/// A getter has the object at position 1, a setter the value after it. An array's have the array's table in place of
/// the object, and the index at position 2.
int access(lua_State* state, const Binding& binding) {
    const int count = binding.native.parameterCount;
    const bool isElement = binding.role == Role::ElementGetter || binding.role == Role::ElementSetter;
    const bool isSetter = binding.role == Role::Setter || binding.role == Role::ElementSetter;
    // Pads with nil or drops extras, so that a setter's value is at `count`.
    lua_settop(state, count);
    if (isElement && lua_istable(state, 1)) {
        lua_pushliteral(state, ".self");
        lua_rawget(state, 1);
        lua_replace(state, 1);
    }
    const Box* self = Box::at(state, 1);
    if (!self || self->isGone() || !self->isA(*binding.parameter(1).type)) raiseSelfError(state, binding);
    if (isElement) checkIndex(state, binding);
    if (tolua_Error error; isSetter && !fits(state, binding, count, error)) {
        raiseCheckError(state, binding, "#vinvalid type in variable assignment.", error);
    }
    return Call::run(state, binding, count);
}

int accessVariable(lua_State* state) { return access(state, runningBinding(state)); }

/// The binding of the function on top of the stack, if that is a closure of `dispatcher`.
const Binding* bindingOnTop(lua_State* state, lua_CFunction dispatcher) {
    // Only a closure of the given dispatcher is known to have a Binding as its first upvalue.
    if (lua_tocfunction(state, -1) != dispatcher) return nullptr;
    lua_getupvalue(state, -1, 1);
    const auto* binding = static_cast<const Binding*>(lua_touserdata(state, -1));
    lua_pop(state, 1);
    return binding;
}

bool isFunction(const Binding& binding) {
    return binding.role == Role::Function || binding.role == Role::KeptConstructor;
}

}  // namespace

void pushBinding(lua_State* state, Binding binding) {
    // Has to be read while the old function is still on top. Accessors do not match callFunction,
    // so they start no chain.
    binding.previous = bindingOnTop(state, callFunction);
    new (lua_newuserdata(state, sizeof binding)) Binding(binding);
    lua_insert(state, -2);  // As the second upvalue, the previous function keeps its binding alive.
    lua_pushcclosure(state, isFunction(binding) ? callFunction : accessVariable, 2);
}

int callAccessor(lua_State* state, int arguments) {
    if (const Binding* binding = bindingOnTop(state, accessVariable)) return access(state, *binding);
    // Another function gets copies of the arguments and gives exactly one result, whatever it
    // returns.
    for (int position = 1; position <= arguments; ++position) lua_pushvalue(state, position);
    lua_call(state, arguments, 1);
    return 1;
}

void raiseSelfError(lua_State* state, const Binding& binding) {
    raiseError(state, "invalid 'self' in %s '%s'", isFunction(binding) ? "function" : "accessing variable",
               binding.name);
}

void raiseError(lua_State* state, const char* format, ...) {
    // Pushed first, so that the concatenation puts the script's position before the message.
    luaL_where(state, 1);
    va_list arguments;
    va_start(arguments, format);
    lua_pushvfstring(state, format, arguments);
    va_end(arguments);
    lua_concat(state, 2);
    lua_error(state);
    // Not reached, since lua_error() does not return; it satisfies [[noreturn]].
    std::abort();
}

}  // namespace engine::lua
