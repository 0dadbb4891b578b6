#pragma once

#include "layout/NativePage.h"

/// Which currency the player is short of. Any other value leaves the layout's title.
enum class Popup1stPay_Page_Type : int { Coins = 0, Gems = 1 };

/// The popup for a purchase that the player cannot afford: it shows the reward for a first payment, which
/// "pay1st.cfg" describes, and offers the recharge page.
class Popup1stPayTipPage : public NativePage {
public:
    static constexpr char kName[] = "Popup1stPayTipPage";

    Popup1stPayTipPage() : NativePage("PopUp1stPay.vlay") {}

    static void showPage(Popup1stPay_Page_Type type);

    void Enter(MainFrame* /*frame*/) override { _refreshPage(); }
    void onMenuItemAction(const std::string& selector, engine::MenuItem& sender) override;

private:
    void _refreshPage();
    void readFirstPayInfo();

    Popup1stPay_Page_Type mType = Popup1stPay_Page_Type::Coins;
};
