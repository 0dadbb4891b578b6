#pragma once

struct lua_State;

namespace engine::lua {

/// Opens "JavaBridge", through which scripts call static Java methods, as a global and for `require`:
///
///     local ok, status = JavaBridge.callStaticMethod("com/pelomar/engine/EngineHelper", "getNetworkStatus", {}, "()I")
///
/// The signature is JNI's, made of V, Z, I, F and Ljava/lang/String;. The results are true and the method's result, or
/// false and a reason when the host lacks the method or it throws. A malformed name or signature, and arguments that do
/// not fit the signature, raise a Lua error.
void openJavaBridge(lua_State* state);

}  // namespace engine::lua
