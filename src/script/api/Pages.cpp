/*
 * Binds what scripts use to build user interface: pages, list items and the scrolling list that
 * shows those items. Pages and items share a large set of methods through scriptedLayout, which
 * covers typed access to named members, handlers, animation and colouring by quality. For a list,
 * a script creates item data and item views, then hands both to the ReViScrollViewFacade made over
 * a ScrollView.
 */
#include "engine/lua/Module.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "layout/MenuItemLYTFile.h"
#include "layout/ReViScrollViewFacade.h"
#include "layout/ScriptContentBase.h"
#include "script/LuaLayoutContainer.h"
#include "script/ScriptLayoutContainer.h"
#include "script/api/Families.h"
#include "tables/ResManager.h"

namespace {

using namespace engine;
using namespace engine::lua;

// One template provides the whole family of getVar methods. Kind is fixed at each binding, so a
// script picks the expected class by picking the method, as with getVarSprite or getVarMenu.
template <class Kind>
Kind* getVar(LayoutNode& layout, const char* name) {
    return layout.member<Kind>(name);
}

// Lets scripts call this on the layout itself, although the work is done by the shared ResManager
// with the layout as an argument. The two strings name members of the layout, as in the getVar
// methods.
void setDynamicIconTex(LayoutNode& layout, const char* frameMember, const char* iconMember, const char* iconFile) {
    ResManager::Get()->setDynamicIconTex(layout, frameMember, iconMember, iconFile);
}

// Forwards to the same manager; the quality is passed on unchecked by this function.
void setFrameColorByQuality(LayoutNode& layout, const char* member, int quality) {
    ResManager::Get()->setFrameColorByQuality(layout, member, quality);
}

// Counterpart of the frame version, for a label member.
void setLabelColorByQuality(LayoutNode& layout, const char* member, int quality) {
    ResManager::Get()->setLabelColorByQuality(layout, member, quality);
}

/// Declares a page or a list item, with what the two have in common.
template <class T>
Class<T> scriptedLayout(Module& module, const char* name) {
    // T must be usable as both a Node and a LayoutNode and must supply its own
    // registerFunctionHandler, unregisterFunctionHandler, runAnimation and dumpInfo. A new kind of
    // layout lacking one of these fails to compile here. Whatever is added to this chain reaches
    // pages and list items alike.
    return module.type<T, Node>(name)
        .method("getVarNode", getVar<Node>)
        .method("getVarSprite", getVar<Sprite>)
        .method("getVarLabelBMFont", getVar<LabelBMFont>)
        .method("getVarLabelTTF", getVar<LabelTTF>)
        .method("getVarMenu", getVar<Menu>)
        .method("getVarMenuItem", getVar<MenuItem>)
        .method("getVarMenuItemSprite", getVar<MenuItemSprite>)
        .method("getVarMenuItemImage", getVar<MenuItemImage>)
        .method("getVarScrollView", getVar<ScrollView>)
        .method("getVarScale9Sprite", getVar<Scale9Sprite>)
        .method("getVarMenuItemLYT", getVar<MenuItemLYTFile>)
        .method("registerFunctionHandler", &T::registerFunctionHandler)
        .method("unregisterFunctionHandler", &T::unregisterFunctionHandler)
        .method("runAnimation", &T::runAnimation)
        .method("setDynamicIconTex", setDynamicIconTex)
        .method("setFrameColorByQuality", setFrameColorByQuality)
        .method("setLabelColorByQuality", setLabelColorByQuality)
        .method("dumpInfo", &T::dumpInfo);
}

void bindPage(Module& module) {
    using Page = ScriptLayoutContainer;
    // The byte range is trimmed to length before its pointer is taken, so the page receives a
    // pointer and a length that agree. A 16-byte string sent with length 12 loses its last 4
    // bytes. needWait is true unless the script says otherwise.
    const auto sendPakcet = [](Page& page, int opcode, Bytes data, int length, bool needWait) {
        page.sendPakcet(opcode, data.first(length).data(), length, needWait);
    };
    // Adds to the shared layout methods what a page alone has: messages, packets, input boxes and
    // tags. The create call ends in an optional argument that is 0 when left out.
    scriptedLayout<Page>(module, "ScriptLayoutContainer")
        .function("create", &Page::create, defaults(0))
        .function("purgeCachedData", &Page::purgeCachedData)
        .method("sendPakcet", sendPakcet, defaults(true))
        .method("registerMessage", &Page::registerMessage)
        .method("registerPacket", &Page::registerPacket)
        .method("removeMessage", &Page::removeMessage)
        .method("removePacket", &Page::removePacket)
        .method("registerLibOS", &Page::registerLibOS)
        .method("removeLibOS", &Page::removeLibOS)
        .method("getInputboxContent", &Page::getInputboxContent)
        .method("getMessageboxTag", &Page::getMessageboxTag)
        .method("loadVlayFile", &Page::loadVlayFile, defaults(false))
        .method("getMessage", &Page::getMessage)
        .method("getSendPacketOpcode", &Page::getSendPacketOpcode)
        .method("getRecPacketOpcode", &Page::getRecPacketOpcode)
        .method("getRecPacketBufferLength", &Page::getRecPacketBufferLength)
        .method("getRecPacketBuffer", &Page::getRecPacketBuffer)
        .method("setTag", &Page::setTag)
        .method("getTag", &Page::getTag)
        .method("searchChildByTag", &Page::searchChildByTag)
        .method("searchParentByTag", &Page::searchParentByTag)
        .method("autoAdjustResizeScrollview", &Page::autoAdjustResizeScrollview, orNil)
        .method("autoAdjustResizeScale9Sprite", &Page::autoAdjustResizeScale9Sprite, orNil)
        .method("getCurAnimationDoneName", &Page::getCurAnimationDoneName)
        .method("unload", &Page::unload);
    // A free function for scripts, not a method of the page class, because it works from a name
    // before a page object is at hand.
    module.function("registerScriptPage", [](const std::string& name) { registerScriptPage(name); });
    // Declared by name only, so scripts can hold one but find no methods on it here.
    module.opaque<LuaLayoutContainer>("LuaLayoutContainer");
}

void bindListItems(Module& module) {
    // create("item", 3) gives the item tag 3, and create("item") gives it tag 0. The class has
    // Node as its script base, so the cast is how a script gets the ReViSvItemNodeFacade that the
    // list takes as a view.
    scriptedLayout<ScriptContentBase>(module, "ScriptContentBase")
        .function(
            "create", [](const std::string& file, int tag) { return ScriptContentBase::create(file, tag); },
            defaults(0))
        .method("getItemDate", &ScriptContentBase::getItemDate)
        .baseCast<ReViSvItemNodeFacade>("__ReViSvItemNodeFacade__");
    // Scripts construct these themselves, one object per list entry, and pass them to addItem.
    module.type<ReViSvItemData, Object>("ReViSvItemData")
        .constructor<>()
        .variable("m_ptPosition", &ReViSvItemData::m_ptPosition)
        .variable("m_iIdx", &ReViSvItemData::m_iIdx);
    // No constructor is bound: scripts reach this interface through the cast on ScriptContentBase
    // or from the list's find calls.
    module.type<ReViSvItemNodeFacade>("ReViSvItemNodeFacade")
        .method("initItemView", &ReViSvItemNodeFacade::initItemView)
        .method("refreshItemView", &ReViSvItemNodeFacade::refreshItemView, orNil);
}

void bindList(Module& module) {
    using List = ReViScrollViewFacade;
    // Fixes the two-number form of init for scripts. With the defaults below, init() means 4 views
    // per screen and a capacity of 4, while init(6) means 6 and 4.
    const auto init = [](List& list, unsigned viewsPerScreen, unsigned capacity) {
        return list.init(viewsPerScreen, capacity);
    };
    // Takes the entry as Given but uses the pointer alone and does not look at wasOwned, so an
    // entry is accepted whether or not the script owned it. The view may be left out, in which
    // case null is passed.
    const auto addItem = [](List& list, Given<ReViSvItemData> entry, ReViSvItemNodeFacade* view) {
        list.addItem(entry.object, view);
    };
    // The list is constructed over a ScrollView pointer. insertItemAtIdx has the same optional
    // last argument as addItem, so both can add an entry without a view.
    module.type<List>("ReViScrollViewFacade")
        .constructor<ScrollView*>(orNil)
        .destructor()
        .method("init", init, defaults(4, 4))
        .method("getMaxDynamicControledItemViewsNum", &List::getMaxDynamicControledItemViewsNum)
        .method("addItem", addItem, defaults(nullptr) | orNil)
        .method("insertItemAtIdx", &List::insertItemAtIdx, defaults(nullptr) | orNil)
        .method("removeItem", &List::removeItem, orNil)
        .method("removeItemAtIdx", &List::removeItemAtIdx)
        .method("clearAllItems", &List::clearAllItems)
        .method("setDynamicItemsStartPosition", &List::setDynamicItemsStartPosition)
        .method("findItemNodeByItemData", &List::findItemNodeByItemData, orNil)
        .method("findItemNodeByIndex", &List::findItemNodeByIndex);
}

}  // namespace

// Views and item data are declared before the list, whose methods take them as arguments.
void api::bindPages(Module& module) {
    bindPage(module);
    bindListItems(module);
    bindList(module);
}
