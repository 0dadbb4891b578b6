-- Sends a request and shows the reply. The main frame enters this page once and keeps it running behind the others.
local BattleResultPage = require("BattleResultPage")
local Network = require("Network")
local Page = require("Page")
local Player = require("Player")

local BattlePage = Page.define("BattlePage", "BattlePage.vlay")

local MAP_ID = 1
local REPLY = Network.opcode("BATTLE_FAST_FIGHT_S")

local function showHero(page)
    local hero = Player.hero()
    if hero then
        page:getVarSprite("mCard"):initWithFile(hero.bodyPic)
        Page.setTexts(page, { mName = hero.name })
    end
end

function BattlePage.luaEnter(page)
    page:registerMessage(Player.CHANGED)
    showHero(page)
end

BattlePage.luaGameMessage = showHero

function BattlePage.onFight(page)
    page:registerPacket(REPLY)
    Network.send("BATTLE_FAST_FIGHT_C", "KTFastBattle", { mapId = MAP_ID })
end

function BattlePage.luaReceivePacket(page)
    page:removePacket(REPLY)
    local reply = Network.received(page, "KTFastBattleRet")
    if reply.result then
        BattleResultPage.show(reply.result)
    end
end

return BattlePage
