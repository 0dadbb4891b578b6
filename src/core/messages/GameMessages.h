/*
 * Gives each message type its number and, for most types, a small struct that carries the
 * message's fields. A struct passes itself and its number to TypedMessage, which supplies the type
 * number and the copying, so the struct itself only declares fields. Native code fills one on the
 * stack and posts it; the bus queues a clone and later looks up the handlers by getTypeId. The
 * structs that the text factories build must also keep their member names and types in step with
 * the field lists in MessageFactories.h.
 */
#pragma once

#include <string>

#include "core/messages/GameMessage.h"

/// The message types. The scripts share these numbers, and post those without a class as `GameScriptMessage`.
enum MessageType {
    // The values are written out because the scripts use the bare numbers. Renumbering an entry,
    // or inserting one and shifting the rest, would send a script's post to the handlers of
    // another type. A new type takes the next free number at the end.
    MSG_LOADINGFRAME_ENTERGAME = 0,
    MSG_MAINFRAME_CHANGEPAGE = 1,
    MSG_MAINFRAME_PUSHPAGE = 2,
    MSG_MAINFRAME_POPPAGE = 3,
    MSG_MAINFRAME_COVERSHOW = 4,
    MSG_MAINFRAME_COVERHIDE = 5,
    MSG_MAINFRAME_MSGSHOW = 6,
    MSG_CAREER_CHANGEPAGE = 7,
    MSG_FRIENDSPAGE_CHANGEPAGE = 8,
    MSG_LEAVEMSG_RECIEVEMSG = 9,
    MSG_FRIEND_DETAIL_RECICEVEMSG = 10,
    MSG_BUY_PROP_POPUPMSG = 11,
    MSG_FRIEND_DETAIL_DISPOSE = 12,
    MSG_CONTINUE_LOGIN_FLIPCARD = 13,
    MSG_ADVENTURE_PAGECHANGE = 14,
    MSG_SEVERINFO_UPDATE = 15,
    MSG_MAINFRAME_REFRESH = 16,
    MSG_GET_NEW_INFO = 17,
    MSG_ADVENTURE_REMOVEITEM = 18,
    MSG_ADVENTURE_TEACHEXPINIT = 19,
    MSG_PACKPREVIEW_SOURCE_MSG = 20,
    MSG_INSTRUCTION_NEXT = 21,
    MSG_LEVEL_INSTRUCTION_NEXT = 22,
    MSG_FIGHT_END = 23,
    MSG_BUTTON_PRESSED = 24,
    MSG_TO_TAB = 25,
    MSG_FIGHTROUND_LOADSKILL = 26,
    MSG_RECHARGE_SUCCESS = 27,
    MSG_FIGHTPAGE_EXIT = 28,
    MSG_TITLESTATUS_CHANGE = 29,
    MSG_ADVENTUREPAGE_HASCHANGE = 30,
    MSG_UPDATE_LEAGUA_CONTRIBUTION = 31,
    MSG_CHAT_WINDOW_ONSWITCH = 32,
    MSG_REFRESH_DISCIPLEPAGE = 33,
    MSG_GOTOPRIVATECHATPAGE = 34,
    MSG_GOTOPRIVATECHATPAGEFROMLEAGUE = 35,
};

/// Base of the message class `Self`, which adds nothing but its fields.
template <class Self, MessageType Type>
struct TypedMessage : GameMessage {
    // Makes the number readable without an object; TextFactory takes it from here as the key to
    // register under.
    static constexpr MessageType kType = Type;

    // MessageManager::deliver finds the handlers by this number, so it has to equal the one they
    // registered with.
    int getTypeId() const override { return Type; }
    // The cast holds only because each struct names itself as Self; naming another struct would
    // compile and copy the wrong type. The copy is made by Self's own copy constructor, so a new
    // field is cloned without any change here, while a class derived further from Self would lose
    // its additions.
    engine::Ref<GameMessage> clone() const override { return engine::makeRef<Self>(static_cast<const Self&>(*this)); }
};

/// A message of any type, without fields.
struct GameScriptMessage : GameMessage {
    // The number is taken as it is and is not checked against MessageType.
    explicit GameScriptMessage(unsigned typeId) : mTypeId(typeId) {}

    // A number above the int range turns negative here and regains its value when deliver uses it
    // as an unsigned key.
    int getTypeId() const override { return static_cast<int>(mTypeId); }
    engine::Ref<GameMessage> clone() const override { return engine::makeRef<GameScriptMessage>(*this); }

    unsigned mTypeId;
};

/// The login has been accepted.
struct MsgLoadingFrameEnterGame : TypedMessage<MsgLoadingFrameEnterGame, MSG_LOADINGFRAME_ENTERGAME> {};

struct MsgMainFrameChangePage : TypedMessage<MsgMainFrameChangePage, MSG_MAINFRAME_CHANGEPAGE> {
    std::string pageName;
    // The initialiser is also what a text line gets when it omits the field: a page name alone
    // leaves this true, while the name, a tab and 0 make it false.
    bool needPopAllPage = true;
};

struct MsgMainFramePushPage : TypedMessage<MsgMainFramePushPage, MSG_MAINFRAME_PUSHPAGE> {
    std::string pageName;
};

struct MsgMainFramePopPage : TypedMessage<MsgMainFramePopPage, MSG_MAINFRAME_POPPAGE> {
    std::string pageName;  ///< "popAllPage" pops every pushed page.
};

struct MsgMainFrameCoverShow : TypedMessage<MsgMainFrameCoverShow, MSG_MAINFRAME_COVERSHOW> {
    std::string pageName;
};

struct MsgMainFrameCoverHide : TypedMessage<MsgMainFrameCoverHide, MSG_MAINFRAME_COVERHIDE> {
    std::string pageName;  ///< Whatever cover is shown goes, named or not.
};

/// The toast is ready to be shown.
struct MsgMainFrameMSGShow : TypedMessage<MsgMainFrameMSGShow, MSG_MAINFRAME_MSGSHOW> {};

struct MsgCareerChangePage : TypedMessage<MsgCareerChangePage, MSG_CAREER_CHANGEPAGE> {
    // The page number in decimal, so a pageID of 3 gives "3".
    std::string getParameters() const { return std::to_string(pageID); }

    int pageID = 0;
};

struct MsgFriendsPageChangePage : TypedMessage<MsgFriendsPageChangePage, MSG_FRIENDSPAGE_CHANGEPAGE> {
    int index = 0;
    int oprType = 0;
};

// In text form the name comes first and the number second, the reverse of the order declared here.
struct MsgLeaveMsgReceivePage : TypedMessage<MsgLeaveMsgReceivePage, MSG_LEAVEMSG_RECIEVEMSG> {
    int uID = 0;
    std::string uName;
};

struct MsgFriendsDetailReceivePage : TypedMessage<MsgFriendsDetailReceivePage, MSG_FRIEND_DETAIL_RECICEVEMSG> {
    int index = 0;
    int uID = 0;
    int type = 0;
    bool isAttention = false;
    std::string uName;
};

struct MsgBuyPropPopupPage : TypedMessage<MsgBuyPropPopupPage, MSG_BUY_PROP_POPUPMSG> {
    unsigned toolId = 0;
    unsigned panelIndex = 0;
};

struct MsgFriendsDetailDisposePage : TypedMessage<MsgFriendsDetailDisposePage, MSG_FRIEND_DETAIL_DISPOSE> {
    int index = 0;
    int oprType = 0;
};

struct MsgAdventurePageChange : TypedMessage<MsgAdventurePageChange, MSG_ADVENTURE_PAGECHANGE> {
    unsigned index = 0;
};

/// A native packet handler has dealt with a packet.
struct MsgSeverInfoUpdate : TypedMessage<MsgSeverInfoUpdate, MSG_SEVERINFO_UPDATE> {
    unsigned opcode = 0;
};

struct MsgMainFrameRefreshPage : TypedMessage<MsgMainFrameRefreshPage, MSG_MAINFRAME_REFRESH> {
    std::string pageName;
};

struct MsgMainFrameGetNewInfo : TypedMessage<MsgMainFrameGetNewInfo, MSG_GET_NEW_INFO> {
    int type = 0;
};

struct MsgAdventureRemoveItem : TypedMessage<MsgAdventureRemoveItem, MSG_ADVENTURE_REMOVEITEM> {
    unsigned index = 0;
};

// The tag is unsigned here but signed in MsgLevelInstructionNext, and the member's type decides
// which parser reads the field from text.
struct MsgInstructionNext : TypedMessage<MsgInstructionNext, MSG_INSTRUCTION_NEXT> {
    unsigned tag = 0;
};

struct MsgLevelInstructionNext : TypedMessage<MsgLevelInstructionNext, MSG_LEVEL_INSTRUCTION_NEXT> {
    int tag = 0;
};

struct MsgFightEnd : TypedMessage<MsgFightEnd, MSG_FIGHT_END> {
    // Read from text as a number, where anything but 0 means true.
    bool gotItem = false;
};

/// Posted for every click on a button of a layout.
struct MsgButtonPressed : TypedMessage<MsgButtonPressed, MSG_BUTTON_PRESSED> {
    std::string lyt;   ///< The layout file.
    std::string func;  ///< The selector.
    int tag = 0;
};

struct MsgToTab : TypedMessage<MsgToTab, MSG_TO_TAB> {
    unsigned tabIndex = 0;
};

// Without fields the type number is the whole message, and its factory ignores whatever text it is
// given.
struct MsgFightRoundLoadSkill : TypedMessage<MsgFightRoundLoadSkill, MSG_FIGHTROUND_LOADSKILL> {};

struct MsgRechargeSuccess : TypedMessage<MsgRechargeSuccess, MSG_RECHARGE_SUCCESS> {};

// From here on the structs are not among those that MessageFactories.cpp registers, so that list
// does not make them available as text.
struct MsgFightPageExit : TypedMessage<MsgFightPageExit, MSG_FIGHTPAGE_EXIT> {};

struct MsgTitleStatusChange : TypedMessage<MsgTitleStatusChange, MSG_TITLESTATUS_CHANGE> {};

struct MsgAdventurePageHasChange : TypedMessage<MsgAdventurePageHasChange, MSG_ADVENTUREPAGE_HASCHANGE> {
    unsigned index = 0;
};

struct MsgUpdateLeaguaContribution : TypedMessage<MsgUpdateLeaguaContribution, MSG_UPDATE_LEAGUA_CONTRIBUTION> {
    unsigned leftContribution = 0;
    unsigned totalContribution = 0;
};

struct MsgGoToPrivateChatPage : TypedMessage<MsgGoToPrivateChatPage, MSG_GOTOPRIVATECHATPAGE> {};

struct MsgGoToPrivateChatPageFromLeague
    : TypedMessage<MsgGoToPrivateChatPageFromLeague, MSG_GOTOPRIVATECHATPAGEFROMLEAGUE> {};
