#pragma once

namespace engine::lua {
class Module;
}

/// The script API, a file for each family of classes. `tolua_Gamelua_open` binds them all.
namespace api {

void bindStandardTypes(engine::lua::Module& module);

}  // namespace api
