-- Creates the role of a new player. The main frame pushes it, and pops it when the server has sent the player's data.
local Network = require("Network")
local Page = require("Page")

local ChooseRolePage = Page.define("ChooseRolePage", "ChooseRolePage.vlay")

local HERO_IDS = { 1001, 1002, 1003, 1004 }
local LONGEST_NAME = 8

local chosen -- An index of HERO_IDS.
local typedName -- Until there is one, the role is named after the hero.

local function chosenHero()
    return DiscipleTableManager:getInstance():getDiscipleItemByID(HERO_IDS[chosen])
end

local function roleName()
    return typedName or chosenHero().name
end

local function refresh(page)
    local hero = chosenHero()
    page:getVarSprite("mCard"):initWithFile(hero.bodyPic)
    Page.setTexts(page, { mHero = hero.name, mStory = Page.cellText(hero.describe), mName = roleName() })
end

local function turn(page, step)
    chosen = (chosen - 1 + step) % #HERO_IDS + 1
    refresh(page)
end

local function isAllowed(name)
    local _, letters = name:gsub("[^\128-\191]", "") -- In UTF-8, all other bytes begin a letter.
    return letters > 0 and letters <= LONGEST_NAME and RestrictedWord:getInstance():isStringOK(name)
end

function ChooseRolePage.luaEnter(page)
    chosen, typedName = 1, nil
    page:registerLibOS()
    refresh(page)
end

function ChooseRolePage.luaExit(page)
    page:removeLibOS()
end

function ChooseRolePage.onPrevious(page)
    turn(page, -1)
end

function ChooseRolePage.onNext(page)
    turn(page, 1)
end

function ChooseRolePage.onName()
    libOS:getInstance():showInputbox(false, Page.text("@YourName"), Page.text("@NameRule", LONGEST_NAME))
end

function ChooseRolePage.luaInputboxEnter(page)
    local name = page:getInputboxContent()
    if isAllowed(name) then
        typedName = name
        refresh(page)
    else
        MessageBoxPage:Msg_Box(Page.text("@NameRefused") .. "\n" .. Page.text("@NameRule", LONGEST_NAME))
    end
end

function ChooseRolePage.onCreate()
    Network.send("ROLE_CREATE_C", "KTRoleCreate", { roleItemId = HERO_IDS[chosen], roleName = roleName() })
end

return ChooseRolePage
