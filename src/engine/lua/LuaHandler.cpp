#include "engine/lua/LuaHandler.h"

#include "engine/lua/LuaEngine.h"

namespace engine {

LuaHandler::~LuaHandler() {
    if (mReference == 0) return;
    if (LuaEngine* lua = LuaEngine::current()) lua->removeScriptHandler(mReference);
}

LuaHandler LuaHandler::adopt(int reference) {
    LuaHandler handler;
    handler.mReference = reference;
    return handler;
}

int LuaHandler::call(std::initializer_list<LuaValue> arguments) const {
    LuaEngine* lua = LuaEngine::current();
    return lua && mReference != 0 ? lua->executeHandler(mReference, arguments) : 0;
}

int LuaHandler::sendEvent(std::string_view name, const LuaObject& object, const char* typeName) const {
    return object ? call({name, object.as(typeName ? typeName : LuaEngine::kObjectType)}) : call({name});
}

}  // namespace engine
