-- The home page: the player's data as the server pushed it, and the bag in a recycling list.
local Goods = require("Goods")
local GoodsPage = require("GoodsPage")
local List = require("List")
local Page = require("Page")
local Player = require("Player")

local MainScenePage = Page.define("MainScenePage", "MainScene.vlay")

local GoodsRow = { layout = "GoodsRow.vlay", height = 112, luaRefreshItemView = Goods.show }

function GoodsRow.onChoose(_, item)
    GoodsPage.show(item)
end

local list

local function showPlayer(page)
    local info, role, hero = Player.info, Player.role, Player.hero()
    if not (info and hero) then
        return
    end
    Goods.showIcon(page, "mFrame", "mPortrait", hero.iconPic, hero.quality)
    Page.setTexts(page, {
        mName = role.name,
        mRank = Page.text("@Rank", role.level, role.fight),
        mGems = info.gold,
        mCoins = info.coin,
    })
    print(role.name .. " has " .. info.coin .. " coins")
end

local function deleteList()
    if list then
        list:delete()
        list = nil
    end
end

local function showBag(page)
    deleteList()
    list = List.create(page:getVarScrollView("mBag"), Player.bag, GoodsRow)
end

function MainScenePage.luaEnter(page)
    page:registerMessage(Player.CHANGED)
    page:registerMessage(Player.BAG_CHANGED)
    showPlayer(page)
    showBag(page)
end

function MainScenePage.luaGameMessage(page)
    if page:getMessage():getTypeId() == Player.BAG_CHANGED then
        showBag(page)
    else
        showPlayer(page)
    end
end

MainScenePage.luaUnLoad = deleteList

return MainScenePage
