-- The player's hero as the data table describes it, with the first equipment and treasures of the bag.
local Goods = require("Goods")
local GoodsPage = require("GoodsPage")
local Page = require("Page")
local Player = require("Player")

local EquipmentPage = Page.define("EquipmentPage", "EquipmentPage.vlay")

local SLOTS = 4

local function gearInBag()
    local gear = {}
    for _, item in ipairs(Player.bag) do
        local goodsType = Goods.resolve(item).type
        if goodsType == EQUIP_TYPE or goodsType == TREASURE_TYPE then
            table.insert(gear, item)
        end
    end
    return gear
end

local function showGear(page)
    local gear = gearInBag()
    for slot = 1, SLOTS do
        page:getVarNode("mSlot" .. slot):setVisible(gear[slot] ~= nil)
        if gear[slot] then
            local goods = Goods.resolve(gear[slot])
            Goods.showIcon(page, "mFrame" .. slot, "mIcon" .. slot, goods.icon, goods.quality)
        end
    end
end

function EquipmentPage.luaLoad(page)
    local hero = Player.hero()
    page:getVarSprite("mCard"):initWithFile(hero.bodyPic)
    Page.setTexts(page, {
        mName = hero.name,
        mHealth = hero.initHealth,
        mAttack = hero.initAttack,
        mDefence = hero.initPhysicDefence,
    })
    showGear(page)
end

for slot = 1, SLOTS do
    EquipmentPage["onSlot" .. slot] = function()
        GoodsPage.show(gearInBag()[slot])
    end
end

return EquipmentPage
