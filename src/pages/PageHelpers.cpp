/*
 * Small helpers that pages share for looking up layout members, channel exclusions, numeric
 * settings and line wrapping. They keep no state of their own.
 */
#include "pages/PageHelpers.h"

#include <algorithm>

#include "core/Language.h"
#include "core/VaribleManager.h"
#include "core/text/GameMaths.h"
#include "core/text/StringConverter.h"
#include "platform/libPlatformManager.h"
#include "tables/PlatformRoleTable.h"

engine::Node* getObjectByVariableName(const LayoutNode& layout, const std::string& name) {
    engine::Node* node = layout.getVariable(name);
    if (!node) showTitledMessageBox("Failed to find variable:" + name);
    return node;
}

bool channelExcludes(std::string PlatformRoleItem::*column, unsigned id) {
    const int channel = libPlatformManager::getPlatform()->getPlatformId();
    const PlatformRoleItem* role = PlatformRoleTableManager::Get()->getPlatformRoleByID(channel);
    // A channel without a row hides nothing.
    if (!role) return false;
    const std::vector<std::string> ids = GameMaths::split(role->*column, ",");
    // Whole ids are compared as text: "12,3" excludes 12 and 3, but not 1 or 2.
    return std::find(ids.begin(), ids.end(), std::to_string(id)) != ids.end();
}

int integerSetting(const std::string& key, int fallback) {
    return StringConverter::parseInt(VaribleManager::Get()->getSetting(key), fallback);
}

std::string wrapped(const std::string& text, int width) {
    std::string result;
    // The call needs somewhere to put its line count, which is not used here.
    int lines = 0;
    GameMaths::stringAutoReturn(text, result, width, lines);
    return result;
}
