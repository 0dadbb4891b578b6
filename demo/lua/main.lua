-- The scripts' entry: the library requires it once, at the first login.
local Network = require("Network")
local Player = require("Player")
local Sound = require("Sound")

for _, name in ipairs({
    "BattlePage",
    "BattleResultPage",
    "ChooseRolePage",
    "ConnectFailedPage",
    "EquipmentPage",
    "GoodsPage",
    "MainScenePage",
    "PromptPage",
    "RechargePage",
    "SettingsPage",
}) do
    registerScriptPage(name)
end

-- At the login frame the library reports a refused request itself.
Network.listen("ERROR_CODE", "KTErrorCode", function(report)
    if not GamePrecedure:getInstance():isInLoadingScene() then
        local general = Language:getInstance():getString("@ErrorReportCommon")
        MessageBoxPage:Msg_Box(report.errMsg or general .. "(" .. report.errCode .. ")")
    end
end)

-- What the library calls by name.

function GamePrecedure_onAccountLogin()
    Sound.start()
end

function resetAllLuaDataAndScene()
    Player.forget()
end

GamePrecedure_onAccountLogout = resetAllLuaDataAndScene

function askLogoutFromMainFrameToLoadingFrame()
    require("SettingsPage").onLogOut()
end

-- The main frame has brought the battle page to the front.
function onFeedback()
    SoundManager:getInstance():playFightMusic("battle.mp3")
end

-- Click hooks, named after a layout file and a selector. They hear the click before the page does.

local function mainPageButton(name)
    return function()
        SoundManager:getInstance():playGeneralMusic()
        MainFrame:getInstance():showPage(name)
    end
end

MainFrame_onMainPageBtn = mainPageButton("MainScenePage")
MainFrame_onEquipmentPageBtn = mainPageButton("EquipmentPage")
MainFrame_onSettingsPageBtn = mainPageButton("SettingsPage")

function MainFrame_onRechargePageBtn()
    MainFrame:getInstance():pushPage("RechargePage")
end

function MainFrame_onForumBtn()
    libPlatformManager:getPlatform():openBBS()
end

-- The gift code page hears the click next, and replaces this toast when the code is too short.
function LeaveMsgPage_onSendMsgButton()
    MessageBoxPage:Msg_Box_Lan("@NoGiftCodes")
end

-- The HTML test page is never unloaded, so the next visit's text would be drawn over this one's.
function FairShowMemPopUp_onClose(page)
    tolua.cast(page, "Node"):removeAllChildren()
end
