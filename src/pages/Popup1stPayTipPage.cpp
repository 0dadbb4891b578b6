/*
 * Fills the popup anew on each entry, from the language texts, the channel's recharge limit and a
 * JSON file. A caller goes through showPage, which leaves the currency on the page object that
 * LayoutManager holds and then asks the main frame to push the page. Enter runs _refreshPage,
 * which writes the fixed texts first and ends with readFirstPayInfo for the numbered rewards, so a
 * bad reward file still leaves a readable popup.
 */
#include "pages/Popup1stPayTipPage.h"

#include "core/JsonReading.h"
#include "core/Language.h"
#include "core/SettingImages.h"
#include "core/files/GameFiles.h"
#include "core/messages/PageMessage.h"
#include "core/text/GameMaths.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "layout/LayoutManager.h"
#include "platform/libPlatformManager.h"
#include "tables/PlatformRoleTable.h"

using engine::LabelBMFont;
using engine::LabelTTF;

namespace {

const PageRegistration<Popup1stPayTipPage> registration;

constexpr char kRewardFile[] = "pay1st.cfg";
constexpr int kRewardFileVersion = 1;
constexpr int kRewardCount = 4;
constexpr char kDefaultRechargeAmount[] = "10000";

std::string translated(const std::string& key) { return Language::Get()->getString(key); }

// The note names the recharge limit of the channel's role, or "10000" when the table has no role
// for the channel.
std::string rewardNote() {
    const std::string channel = libPlatformManager::getPlatform()->getClientChannel();
    const PlatformRoleItem* role = PlatformRoleTableManager::Get()->getPlatformRoleByName(channel);
    std::list<std::string> amount{role ? role->rechargeMaxLimit : kDefaultRechargeAmount};
    return GameMaths::replaceStringWithStringList(translated("@RewardNote1"), amount);
}

/// Empty for a key that is left out; nothing for a value that is no text.
std::optional<std::string> textOf(const Json::Value& rewards, const std::string& key) {
    const Json::Value& value = json::member(rewards, key);
    return value.isNull() ? "" : json::as<std::string>(value);
}

// For number "2" this reads "icon2", "description2" and "quality2" and fills mItem2Pic, mReward2
// and mItem2Frame. A key that is left out passes on an empty string, while a value of the wrong
// type leaves the member as it was.
void showReward(const LayoutNode& page, const Json::Value& rewards, const std::string& number) {
    if (const auto icon = textOf(rewards, "icon" + number)) page.setMemberImage("mItem" + number + "Pic", *icon);
    if (const auto description = textOf(rewards, "description" + number)) {
        page.setMemberText<LabelBMFont>("mReward" + number, *description);
    }
    // A missing quality becomes 0, and 0 or less keeps the frame's present colour.
    const int quality = json::get<int>(rewards, "quality" + number).value_or(0);
    auto* frame = page.member<engine::Sprite>("mItem" + number + "Frame");
    if (frame && quality > 0) frame->setColor(getFrameColor(quality));
}

}  // namespace

void Popup1stPayTipPage::showPage(Popup1stPay_Page_Type type) {
    // The type has to be in place before the push, because Enter picks the title from it.
    if (auto* page = LayoutManager::Get()->getPage<Popup1stPayTipPage>()) page->mType = type;
    postPageMessage<MsgMainFramePushPage>(kName);
}

void Popup1stPayTipPage::onMenuItemAction(const std::string& selector, engine::MenuItem& /*sender*/) {
    if (selector == "onFunction2") postPageMessage<MsgMainFramePushPage>("RechargePage");
    // Any selector closes the popup. The pop names this page, so it does not aim at the recharge
    // page pushed just before.
    postPageMessage<MsgMainFramePopPage>(kName);
}

void Popup1stPayTipPage::_refreshPage() {
    if (mType == Popup1stPay_Page_Type::Gems) setMemberText<LabelTTF>("mTitle", translated("@BUYNotEnoughRMB"));
    if (mType == Popup1stPay_Page_Type::Coins) setMemberText<LabelTTF>("mTitle", translated("@BUYNotEnoughBL"));
    setMemberText<LabelBMFont>("mPopMsg", translated("@FstPayRewardNote1"));
    setMemberText<LabelBMFont>("mPopMsg2", translated("@FstPayRewardNote2"));
    setMemberText<LabelTTF>("mFunction1", translated("@Close"));
    setMemberText<LabelTTF>("mFunction", translated("@Recharge"));
    setMemberText<LabelBMFont>("mRewardFor1stPay", rewardNote());
    readFirstPayInfo();
}

void Popup1stPayTipPage::readFirstPayInfo() {
    // An unreadable file and an empty one both end up as "", so one check covers them.
    const std::string text = getFileData(kRewardFile, engine::IfMissing::Notify).value_or("");
    if (text.empty()) return showTitledMessageBox(std::string("Failed open file: ") + kRewardFile + " !!");

    const auto rewards = json::parse(text);
    // A missing version also compares unequal to 1. The rewards then stay as they are, without a
    // box.
    if (!rewards || json::get<int>(*rewards, "version") != kRewardFileVersion) return;
    for (int number = 1; number <= kRewardCount; ++number) showReward(*this, *rewards, std::to_string(number));
}
