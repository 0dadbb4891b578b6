/*
 * Opens the native pages one after the other and closes each with taps on its buttons. The Lua in
 * kTour runs on the game's updates and pushes the next popup when the current one has left the
 * page list; its "opened" lines pace the steps. Test, script and steps meet through the log and a
 * marker file in the home.
 */
#include "runs/GameRun.h"

namespace {

/// Pushes each popup once the one before has closed, and ends on the About page. It also logs what the steps
/// have to wait for.
constexpr char kTour[] = R"(
local popups = {"ConfirmPage", "NoticeBox", "Popup1stPayTipPage", "CDKeyMsgPage", "TestHTMLPopup",
                "AnnouncementNewPage", "AnnouncementPage"}
local current, touring = nil, true
local awaited = {
    ["server mended"] = function() return os.remove("mended") end,
    ["news stored"] = function() return AnnouncementTableManager:getInstance():getAnnouncementItemById(1) end,
}
function GamePrecedure_update()
    for event, hasHappened in pairs(awaited) do
        if hasHappened() then
            print(event)
            awaited[event] = nil
        end
    end
    local frame = MainFrame:getInstance()
    if not touring or current and frame:isPageInList(current) then return end
    current = table.remove(popups, 1)
    touring = current ~= nil
    if touring then frame:pushPage(current) else frame:showPage("AboutPage") end
    print("opened " .. (current or "AboutPage"))
end
function AboutPage_onBack() print("left AboutPage") end
)";

TEST_F(GameRun, EveryNativePageOpensAndIsClosedByItsButton) {
    server.command("veterans");
    server.command("fault /announcements.json error");
    extendMainScript(kTour);
    start(enterSteps() +
          "until opened ConfirmPage\n wait 1.5\n tap 444 582\n"
          "until opened NoticeBox\n wait 0.5\n tap 320 602\n"
          "until opened Popup1stPayTipPage\n wait 0.5\n tap 192 682\n"
          "until opened CDKeyMsgPage\n wait 0.5\n tap 320 476\n type MOON\n tap 444 602\n wait 0.2\n tap 196 602\n"
          "until opened TestHTMLPopup\n tap 320 862\n"
          "until dialog 10008\n until server mended\n ok\n until news stored\n tap 320 824\n"
          "until opened AnnouncementPage\n tap 320 824\n"
          "until opened AboutPage\n wait 0.5\n tap 320 684\n"
          "until left AboutPage\n");
    ASSERT_TRUE(awaitLog("dialog 10008"));
    // The fault has to go before the marker appears. The script removes the marker and prints
    // "server mended"; the steps press ok after that, so the repeated request meets a working
    // server.
    server.command("fault /announcements.json none");
    // The game's working directory is its home, so the script's relative os.remove("mended") finds
    // this file.
    files.addToHome("mended", "");

    EXPECT_EQ(finish(), 0);
    // One request met the fault, and one followed the ok.
    EXPECT_EQ(server.journal("get /announcements.json").size(), 2U);
    EXPECT_EQ(countInLog("Failed") + countInLog("LUA ERROR"), 0);
}

}  // namespace
