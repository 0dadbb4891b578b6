/*
 * Registers one factory for each listed message type with MessageManager during static
 * initialisation, and implements the reader with which those factories take a line apart. A
 * message type becomes buildable from text here by adding its factory to the list.
 */
#include "core/messages/MessageFactories.h"

#include "core/text/StringConverter.h"
#include "engine/base/Immortal.h"

namespace {

constexpr size_t kLongestName = 128;

template <class Factory>
bool registerFactory() {
    // The bus keeps only the pointer, so the factory needs static storage; a plain local would
    // leave the pointer dangling.
    static engine::Immortal<Factory> factory;
    return MessageManager::Get()->registerFactory(Factory::kType, &*factory);
}

template <class... Factories>
bool registerFactories() {
    // The fold stops at the first false, so every factory is entered only because registerFactory
    // always returns true.
    return (registerFactory<Factories>() && ...);
}

[[maybe_unused]] const bool kRegistered =
    registerFactories<FactoryMsgLoadingFrameEnterGame, FactoryMsgMainFrameChangePage, FactoryMsgMainFramePushPage,
                      FactoryMsgMainFramePopPage, FactoryMsgMainFrameMSGShow, FactoryMsgMainFrameCoverShow,
                      FactoryMsgMainFrameCoverHide, FactoryMsgCareerChangePage, FactoryMsgFriendsPageChangePage,
                      FactoryMsgLeaveMsgReceivePage, FactoryMsgFriendsDetailReceivePage,
                      FactoryMsgFriendsDetailDisposePage, FactoryMsgBuyPropPopupPage, FactoryMsgSeverInfoUpdate,
                      FactoryMsgAdventurePageChange, FactoryMsgMainFrameRefreshPage, FactoryMsgMainFrameGetNewInfo,
                      FactoryMsgAdventureRemoveItem, FactoryMsgInstructionNext, FactoryMsgLevelInstructionNext,
                      FactoryMsgFightEnd, FactoryMsgButtonPressed, FactoryMsgToTab, FactoryMsgFightRoundLoadSkill,
                      FactoryMsgRechargeSuccess>();

}  // namespace

void MessageText::read(std::string& name) { name = nextField().substr(0, kLongestName); }

// The number's present value goes in as the fallback, which is how a default survives a missing
// field.
void MessageText::read(int& number) { number = StringConverter::parseInt(nextField(), number); }

void MessageText::read(unsigned& number) { number = StringConverter::parseUnsignedInt(nextField(), number); }

void MessageText::read(bool& flag) { flag = StringConverter::parseInt(nextField(), flag) != 0; }

std::string MessageText::nextField() {
    std::string field(mRest.substr(0, mRest.find('\t')));
    // Drops the field and its tab. The last field has no tab, so the minimum keeps the cut inside
    // the view: with "ab" and "c" separated by a tab, 3 bytes go first, then 1 rather than 2.
    mRest.remove_prefix(std::min(field.size() + 1, mRest.size()));
    return field;
}
