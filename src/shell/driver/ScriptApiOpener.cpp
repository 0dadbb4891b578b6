/*
 * Keeps one opener for openScriptApi() to call; a later registration replaces the earlier one.
 */
#include "shell/driver/ScriptApiOpener.h"

namespace {

// Null from constant initialisation, so a registration made by another file's static is not
// overwritten.
ScriptApiOpener gOpener = nullptr;

}  // namespace

bool registerScriptApiOpener(ScriptApiOpener opener) {
    gOpener = opener;
    return true;
}

void openScriptApi(lua_State* state) {
    if (gOpener) gOpener(state);
}
