/*
 * Declares the entry points that register the script API. They take the `Module` by reference, so
 * a family adds to the caller's module and keeps none of its own.
 */
#pragma once

namespace engine::lua {
// A forward declaration is enough for the reference parameters below and spares includers the
// binding templates; a file that calls into `Module` must include its header.
class Module;
}

/// The script API, a file for each family of classes. `tolua_Gamelua_open` binds them all.
namespace api {

void bindStandardTypes(engine::lua::Module& module);
void bindConstants(engine::lua::Module& module);
void bindSettingImages(engine::lua::Module& module);
void bindPages(engine::lua::Module& module);
void bindLayouts(engine::lua::Module& module);
void bindScrollView(engine::lua::Module& module);
void bindEffects(engine::lua::Module& module);
void bindMessages(engine::lua::Module& module);
void bindPackets(engine::lua::Module& module);
void bindServices(engine::lua::Module& module);
void bindShell(engine::lua::Module& module);
void bindPlatform(engine::lua::Module& module);
void bindText(engine::lua::Module& module);
void bindDiscipleTables(engine::lua::Module& module);
void bindGoodsTables(engine::lua::Module& module);
void bindProgressTables(engine::lua::Module& module);
void bindShellTables(engine::lua::Module& module);
void bindGoods(engine::lua::Module& module);
void bindHttp(engine::lua::Module& module);
void bindCodecs(engine::lua::Module& module);

}  // namespace api
