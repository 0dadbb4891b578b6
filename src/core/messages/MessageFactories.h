/*
 * Turns a line of tab-separated text into a message. Each alias pairs a message struct with
 * pointers to its members, and TextFactory creates a default message and fills those members in
 * the listed order, each read taking the next field from MessageText. The factories hold no state,
 * so a single object per type can serve every call. Reordering the members of an alias changes the
 * text format, and whoever writes such lines has to change with it.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/messages/GameMessages.h"
#include "core/messages/MessageManager.h"

/// Hands out the tab-separated fields of a line in turn. A field that the line lacks keeps its default.
class MessageText {
public:
    // Only the first line counts; without a newline the whole text is taken. The view does not own
    // its bytes, so the text must outlive this object.
    explicit MessageText(std::string_view line) : mRest(line.substr(0, line.find('\n'))) {}

    /// At most 128 bytes of the field.
    void read(std::string& name);
    // The number must hold its default before the call, because that value is passed on as the
    // fallback. The same goes for the unsigned and bool overloads.
    void read(int& number);
    void read(unsigned& number);
    void read(bool& flag);

private:
    // Takes the next field and moves past its tab. Once the line is used up it returns an empty
    // string each time, so a missing field and an empty one look the same.
    std::string nextField();

    // The part of the line not yet read; it only shrinks from the front.
    std::string_view mRest;
};

/// The factory of a message whose text holds `Fields` in this order.
template <class Message, auto... Fields>
class TextFactory final : public GameMessageFactory {
public:
    static constexpr MessageType kType = Message::kType;

    // The comma fold runs from left to right, which the reader relies on, as every read uses up a
    // field. For MsgFriendsPageChangePage, 7 and 2 separated by a tab give index 7 and oprType 2,
    // while 7 alone leaves oprType at 0. Surplus fields are ignored.
    engine::Ref<GameMessage> create(const std::string& text) const override {
        const auto message = engine::makeRef<Message>();
        // A message without fields expands the fold to nothing and leaves the reader unused, hence
        // the attribute.
        [[maybe_unused]] MessageText fields(text);
        (fields.read((*message).*Fields), ...);
        return message;
    }
};

using FactoryMsgLoadingFrameEnterGame = TextFactory<MsgLoadingFrameEnterGame>;
using FactoryMsgMainFrameChangePage =
    TextFactory<MsgMainFrameChangePage, &MsgMainFrameChangePage::pageName, &MsgMainFrameChangePage::needPopAllPage>;
using FactoryMsgMainFramePushPage = TextFactory<MsgMainFramePushPage, &MsgMainFramePushPage::pageName>;
using FactoryMsgMainFramePopPage = TextFactory<MsgMainFramePopPage, &MsgMainFramePopPage::pageName>;
using FactoryMsgMainFrameMSGShow = TextFactory<MsgMainFrameMSGShow>;
using FactoryMsgMainFrameCoverShow = TextFactory<MsgMainFrameCoverShow, &MsgMainFrameCoverShow::pageName>;
using FactoryMsgMainFrameCoverHide = TextFactory<MsgMainFrameCoverHide, &MsgMainFrameCoverHide::pageName>;
using FactoryMsgCareerChangePage = TextFactory<MsgCareerChangePage, &MsgCareerChangePage::pageID>;
using FactoryMsgFriendsPageChangePage =
    TextFactory<MsgFriendsPageChangePage, &MsgFriendsPageChangePage::index, &MsgFriendsPageChangePage::oprType>;
using FactoryMsgLeaveMsgReceivePage =
    TextFactory<MsgLeaveMsgReceivePage, &MsgLeaveMsgReceivePage::uName, &MsgLeaveMsgReceivePage::uID>;
using FactoryMsgFriendsDetailReceivePage =
    TextFactory<MsgFriendsDetailReceivePage, &MsgFriendsDetailReceivePage::index, &MsgFriendsDetailReceivePage::uID,
                &MsgFriendsDetailReceivePage::type, &MsgFriendsDetailReceivePage::isAttention,
                &MsgFriendsDetailReceivePage::uName>;
using FactoryMsgFriendsDetailDisposePage = TextFactory<MsgFriendsDetailDisposePage, &MsgFriendsDetailDisposePage::index,
                                                       &MsgFriendsDetailDisposePage::oprType>;
using FactoryMsgBuyPropPopupPage =
    TextFactory<MsgBuyPropPopupPage, &MsgBuyPropPopupPage::toolId, &MsgBuyPropPopupPage::panelIndex>;
using FactoryMsgSeverInfoUpdate = TextFactory<MsgSeverInfoUpdate, &MsgSeverInfoUpdate::opcode>;
using FactoryMsgAdventurePageChange = TextFactory<MsgAdventurePageChange, &MsgAdventurePageChange::index>;
using FactoryMsgMainFrameRefreshPage = TextFactory<MsgMainFrameRefreshPage, &MsgMainFrameRefreshPage::pageName>;
using FactoryMsgMainFrameGetNewInfo = TextFactory<MsgMainFrameGetNewInfo, &MsgMainFrameGetNewInfo::type>;
using FactoryMsgAdventureRemoveItem = TextFactory<MsgAdventureRemoveItem, &MsgAdventureRemoveItem::index>;
using FactoryMsgInstructionNext = TextFactory<MsgInstructionNext, &MsgInstructionNext::tag>;
using FactoryMsgLevelInstructionNext = TextFactory<MsgLevelInstructionNext, &MsgLevelInstructionNext::tag>;
using FactoryMsgFightEnd = TextFactory<MsgFightEnd, &MsgFightEnd::gotItem>;
using FactoryMsgButtonPressed =
    TextFactory<MsgButtonPressed, &MsgButtonPressed::lyt, &MsgButtonPressed::func, &MsgButtonPressed::tag>;
using FactoryMsgToTab = TextFactory<MsgToTab, &MsgToTab::tabIndex>;
using FactoryMsgFightRoundLoadSkill = TextFactory<MsgFightRoundLoadSkill>;
using FactoryMsgRechargeSuccess = TextFactory<MsgRechargeSuccess>;
