/*
 * Binds the goods description `ResInfo`, the `ResManager` that produces and displays it, and the
 * word filter `RestrictedWord`. Small adapters give scripts pointer parameters where the C++
 * methods want references.
 */
#include "engine/lua/Module.h"
#include "engine/widgets/MenuItemSprite.h"
#include "layout/LayoutContainer.h"
#include "script/api/Families.h"
#include "tables/ResManager.h"
#include "tables/RestrictedWord.h"

namespace {

using namespace engine::lua;
using Tab = engine::MenuItemImage*;

// The manager takes the layout by reference while scripts hand over a pointer, hence the adapter.
// `layout` must point to a live container, because it is dereferenced before the call.
bool setDynamicIconTex(const ResManager& goods, LayoutContainer* layout, const char* frame, const char* icon,
                       const char* file) {
    return goods.setDynamicIconTex(*layout, frame, icon, file);
}

void setFrameColorByQuality(const ResManager& goods, LayoutContainer* layout, const char* member, int quality) {
    goods.setFrameColorByQuality(*layout, member, quality);
}

// Passes the five tabs on as pointers, without dereferencing them.
void setTabLabelAdapte(const ResManager& goods, Tab tab1, Tab tab2, Tab tab3, Tab tab4, Tab tab5, int selected) {
    goods.setTabLabelAdapte(tab1, tab2, tab3, tab4, tab5, selected);
}

}  // namespace

// Mind the crossed names: script `id` is C++ `index`, and script `itemId` is C++ `id`. Goods 1005
// at position 3 reads as `id` 3 and `itemId` 1005.
void api::bindGoods(Module& module) {
    // To scripts, `id` is the position in the goods text and `itemId` the goods id.
    module.type<ResInfo>("ResInfo")
        .variable("id", &ResInfo::index)
        .variable("name", &ResInfo::name)
        .variable("describe", &ResInfo::describe)
        .variable("quality", &ResInfo::quality)
        .variable("icon", &ResInfo::icon)
        .variable("count", &ResInfo::count)
        .variable("itemId", &ResInfo::id)
        .variable("type", &ResInfo::type)
        .variable("typeName", &ResInfo::typeName);
    // `attrToString` is registered twice, with and without a value. The lambdas spell out both
    // calls, since a function pointer carries no default argument and an overloaded name does not
    // say which form is meant.
    module.type<ResManager>("ResManager")
        .function("getInstance", &ResManager::getInstance)
        .method("getResInfoByTypeAndId", &ResManager::getResInfoByTypeAndId)
        .method("setResInfo", &ResManager::setResInfo)
        .method("getResInfoListByResBagStrCount", &ResManager::getResInfoListByResBagStrCount)
        .method("getResInfoListByResBagStrByIndex", &ResManager::getResInfoListByResBagStrByIndex)
        .method("getTreasurePairType", &ResManager::getTreasurePairType)
        .method("getResMainType", &ResManager::getResMainType)
        .method("setDynamicIconTex", setDynamicIconTex)
        .method("setFrameColorByQuality", setFrameColorByQuality)
        .method("setTabLabelAdapte", setTabLabelAdapte, orNil)
        .function("attrToString", [](unsigned type, unsigned value) { return ResManager::attrToString(type, value); })
        .function("attrToString", [](unsigned type) { return ResManager::attrToString(type); })
        .function("attrValToString", &ResManager::attrValToString);
    module.type<RestrictedWord>("RestrictedWord")
        .function("getInstance", &RestrictedWord::getInstance)
        .method("isStringOK", &RestrictedWord::isStringOK)
        .method("isSecretOK", &RestrictedWord::isSecretOK)
        .method("isChatWorldStringOK", &RestrictedWord::isChatWorldStringOK);
}
