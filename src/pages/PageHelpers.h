#pragma once

#include <string>

#include "layout/LayoutNode.h"

struct PlatformRoleItem;

/// A member that the layout ought to have. When it has not, a box says so and the result is null.
engine::Node* getObjectByVariableName(const LayoutNode& layout, const std::string& name);

/// The same, and null without a box for a member of another kind.
template <class Kind = engine::Node>
Kind* expectedMember(const LayoutNode& layout, const std::string& name) {
    return dynamic_cast<Kind*>(getObjectByVariableName(layout, name));
}

/// Whether the current distribution channel hides an entry: whether its row has `id` among the ids of `column`.
bool channelExcludes(std::string PlatformRoleItem::*column, unsigned id);

/// A number of "Varible.txt".
int integerSetting(const std::string& key, int fallback = 0);

/// `text` broken into lines of `width` Chinese characters.
std::string wrapped(const std::string& text, int width);
