-- The sound switches, the way to the library's own pages, and logging out.
local Page = require("Page")
local PromptPage = require("PromptPage")
local Sound = require("Sound")

local SettingsPage = Page.define("SettingsPage", "SettingsPage.vlay")

-- The main frame looks for the entries under this tag, to relabel one when a guest has registered.
local CONTENT_TAG = 1

local POPUPS = {
    onNews = "AnnouncementNewPage",
    onSavedNews = "AnnouncementPage",
    onGiftCode = "CDKeyMsgPage",
    onFirstPayment = "Popup1stPayTipPage",
    onHtml = "TestHTMLPopup",
}

local function onEntry(selector)
    if POPUPS[selector] then
        MainFrame:getInstance():pushPage(POPUPS[selector])
    elseif selector == "onAbout" then
        MainFrame:getInstance():showPage("AboutPage")
    elseif selector == "onCommunity" then
        libPlatformManager:getPlatform():openBBS()
    end
end

local function showSwitch(page, name, on)
    page:getVarNode(name .. "On"):setVisible(on)
    page:getVarNode(name .. "Off"):setVisible(not on)
end

local function showSwitches(page)
    showSwitch(page, "mMusic", Sound.isMusicOn())
    showSwitch(page, "mEffects", Sound.areEffectsOn())
end

function SettingsPage.luaLoad(page)
    local entries = LayoutManager:getInstance():createAndLoad2("SettingsContent.vlay")
    entries:registerFunctionHandler(onEntry)
    page:getVarScrollView("settings"):addChild(entries, 0, CONTENT_TAG)
    Page.setTexts(page, { mVersion = Page.text("@Version", __GAME_VERSION_) })
    showSwitches(page)
end

function SettingsPage.onMusic(page)
    SoundManager:getInstance():setMusicOn(not Sound.isMusicOn())
    showSwitches(page)
end

function SettingsPage.onEffects(page)
    SoundManager:getInstance():setEffectOn(not Sound.areEffectsOn())
    showSwitches(page)
end

function SettingsPage.onLogOut()
    PromptPage.show({
        title = "@LogOut",
        message = "@LogOutQuestion",
        button = "@LogOut",
        onConfirm = function()
            MainFrame:getInstance():popAllPage()
            GamePrecedure:getInstance():reEnterLoading()
        end,
    })
end

return SettingsPage
