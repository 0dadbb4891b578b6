/*
 * Gives the page tests a channel row to read, a list of messages without button presses, and a tap
 * that finds its target by the text on it.
 */
#include "pages/PageFixture.h"

#include <algorithm>

#include "platform/libPlatformManager.h"
#include "tables/PlatformRoleTable.h"

using engine::Node;

namespace {

// Depth first, a node before its children. A hidden node ends the search of its whole branch, so a
// visible label inside it is not found.
const Node* findCaption(const Node& node, const std::string& caption) {
    if (!node.isVisible()) return nullptr;
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    if (label && label->getString() == caption) return label;
    for (const auto& child : node.getChildren()) {
        if (const Node* found = findCaption(*child, caption)) return found;
    }
    return nullptr;
}

}  // namespace

void PageFixture::setChannel(const std::string& rechargeLimit, const std::string& excludedAbout,
                             const std::string& excludedAnnouncements) {
    host.answer("getPlatformId", "1");
    // The id answered above and the row edited here must be the same.
    PlatformRoleItem& role = *PlatformRoleTableManager::Get()->getPlatformRoleByID(1);
    role.name = libPlatformManager::getPlatform()->getClientChannel();
    role.rechargeMaxLimit = rechargeLimit;
    role.excludedAboutIds = excludedAbout;
    role.excludedAnnoucementIds = excludedAnnouncements;
}

std::vector<std::string> PageFixture::takeRequests() {
    std::vector<std::string> messages = takeMessages();
    const auto isPress = [](const std::string& message) { return message.rfind("pressed ", 0) == 0; };
    messages.erase(std::remove_if(messages.begin(), messages.end(), isPress), messages.end());
    return messages;
}

void PageFixture::tapCaption(const Node& root, const std::string& caption) {
    SCOPED_TRACE(caption);
    // Without a match this passes null, so the trace above is what names the caption in a failure.
    tap(findCaption(root, caption));
}
