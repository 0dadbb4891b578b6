-- The sound switches, the way to the library's own pages, and logging out.
local Page = require("Page")
local PromptPage = require("PromptPage")
local Sound = require("Sound")

local SettingsPage = Page.define("SettingsPage", "SettingsPage.vlay")

-- The main frame looks for the entries under this tag, to relabel one when a guest has registered.
local CONTENT_TAG = 1

-- What each of those entries does, by selector.
local entries = {}

local function pushing(name)
    return function()
        MainFrame:getInstance():pushPage(name)
    end
end

entries.onGiftCode = pushing("CDKeyMsgPage")
entries.onFirstPayment = pushing("Popup1stPayTipPage")
entries.onHtml = pushing("TestHTMLPopup")

-- The older announcement page shows only what the newer one has fetched.
function entries.onSavedNews()
    MessageBoxPage:Msg_Box_Lan("@NoSavedNews")
end

function entries.onNews()
    MainFrame:getInstance():pushPage("AnnouncementNewPage")
    entries.onSavedNews = pushing("AnnouncementPage")
end

function entries.onAbout()
    MainFrame:getInstance():showPage("AboutPage")
end

function entries.onCommunity()
    libPlatformManager:getPlatform():openBBS()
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
    local content = LayoutManager:getInstance():createAndLoad2("SettingsContent.vlay")
    content:registerFunctionHandler(function(selector)
        entries[selector]()
    end)
    page:getVarScrollView("settings"):addChild(content, 0, CONTENT_TAG)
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
