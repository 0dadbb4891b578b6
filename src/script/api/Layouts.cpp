/*
 * Gives Lua scripts the layout side of the program: the page registry, nested layout nodes, a menu
 * item built on a layout, the animation manager and the message box. bindLayouts is the entry
 * point and passes one Module through two helpers before adding the last two classes itself. Many
 * entries are plain member pointers. A lambda stands in where the script's argument list or result
 * type has to be stated separately from the C++ function's.
 */
#include "engine/lua/Module.h"
#include "engine/widgets/ScrollView.h"
#include "layout/AnimMgr.h"
#include "layout/LayoutManager.h"
#include "layout/MenuItemLYTFile.h"
#include "layout/MessageBoxPage.h"
#include "layout/ScriptContentBase.h"
#include "script/api/Families.h"

namespace {

using namespace engine;
using namespace engine::lua;

// BasePage and LayoutContainer are declared as opaque names with no members, so scripts can pass
// them around but not look inside them here.
void bindRegistry(Module& module) {
    module.opaque<BasePage>("BasePage").opaque<LayoutContainer>("LayoutContainer");
    // unRegisterPage accepts a page as its second argument and drops it. Removal goes by name
    // alone, so the page a script passes has no influence on which entry is removed.
    module.type<LayoutManager>("LayoutManager")
        .function("getInstance", &LayoutManager::getInstance)
        .method("registerPage", &LayoutManager::registerPage, orNil)
        .method(
            "unRegisterPage",
            [](LayoutManager& pages, const std::string& name, BasePage*) { pages.unRegisterPage(name); }, orNil)
        .method("getPage", [](LayoutManager& pages, const std::string& name) { return pages.getPage(name); })
        .method("createAndLoad", &LayoutManager::createAndLoad)
        .method("createAndLoad2", &LayoutManager::createAndLoad2)
        .function("loadLYTFileNew", &LayoutManager::loadLYTFileNew)
        .method("purgeCachedData", &LayoutManager::purgeCachedData);
}

void bindNestedLayout(Module& module) {
    // The trailing bool is accepted and ignored. With defaults(false) on the binding,
    // runAnimation("open") and runAnimation("open", true) end in the same call on the node.
    const auto runAnimation = [](LYTFileNew& node, const std::string& name, bool) { node.runAnimation(name); };
    // The explicit Object* return type fixes what the binding sees; without it the type would be
    // deduced from whatever getVariable returns.
    const auto getVariable = [](LYTFileNew& node, const std::string& name) -> Object* {
        return node.getVariable(name);
    };
    // The script's function arrives as an integer reference and becomes a LuaHandler through adopt
    // before the node receives it.
    const auto registerHandler = [](LYTFileNew& node, int reference) {
        node.registerFunctionHandler(LuaHandler::adopt(reference));
    };
    // Declared ahead of LYTFileNew because two of these names are targets of its base casts below.
    module.opaque<LYTFileListener>("LYTFileListener")
        .opaque<LYTSelectorResolver>("LYTSelectorResolver")
        .opaque<LYTMemberVariableAssigner>("LYTMemberVariableAssigner");
    // Node is the one base given to the script class. The two other C++ bases are reached through
    // named casts, because converting to a further base under multiple inheritance can change the
    // pointer's address, so the Node pointer cannot simply be reinterpreted.
    module.type<LYTFileNew, Node>("LYTFileNew")
        .constructor<>()
        .destructor()
        .method("init", &LYTFileNew::init)
        .method("setLYTFileName", &LYTFileNew::setLYTFileName)
        .method("getLYTFileName", &LYTFileNew::getLYTFileName)
        .method("load", &LYTFileNew::load, defaults(false))
        .method("unload", &LYTFileNew::unload)
        .method("getLoaded", &LYTFileNew::getLoaded)
        .method("setParentLYTFileNode", &LYTFileNew::setParentLYTFileNode, orNil)
        .method("getParentLYTFileNode", &LYTFileNew::getParentLYTFileNode)
        .method("setListener", &LYTFileNew::setListener, defaults(0) | orNil)
        .method("getListener", &LYTFileNew::getListener)
        .method("runAnimation", runAnimation, defaults(false))
        .method("hasAnimation", &LYTFileNew::hasAnimation)
        .method("getAnimationLength", &LYTFileNew::getAnimationLength)
        .method("getCompletedAnimationName", &LYTFileNew::getCompletedAnimationName)
        .method("getVariable", getVariable)
        .method("getLYTFileNode", &LYTFileNew::getLYTFileNode)
        .method("playAutoPlaySequence", &LYTFileNew::playAutoPlaySequence)
        .method("registerFunctionHandler", registerHandler)
        .method("unregisterFunctionHandler", &LYTFileNew::unregisterFunctionHandler)
        .method("dumpInfo", &LYTFileNew::dumpInfo)
        .method("cleanup", &LYTFileNew::cleanup)
        .baseCast<LYTSelectorResolver>("__LYTSelectorResolver__")
        .baseCast<LYTMemberVariableAssigner>("__LYTMemberVariableAssigner__");
    // Scripts know this class as MenuItemLYT, without the File ending of the C++ name.
    module.type<MenuItemLYTFile, MenuItem>("MenuItemLYT").method("getFace", &MenuItemLYTFile::getFace);
}

}  // namespace

void api::bindLayouts(Module& module) {
    bindRegistry(module);
    bindNestedLayout(module);
    module.type<AnimMgr>("AnimMgr")
        .function("getInstance", &AnimMgr::getInstance)
        .method("fadeInAndOut", &AnimMgr::fadeInAndOut, orNil)
        .method("scrollViewMoveIn", &AnimMgr::scrollViewMoveIn, orNil);
    // Msg_Box_Lan is narrowed to a single key for scripts, which leaves them no way to pass
    // further arguments.
    module.type<MessageBoxPage>("MessageBoxPage")
        .function("Msg_Box", &MessageBoxPage::Msg_Box, noEcho)
        .function("Msg_Box_Lan", [](const char* key) { MessageBoxPage::Msg_Box_Lan(key); });
}
