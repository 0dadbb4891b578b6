-- A popup about one item of the bag.
local Goods = require("Goods")
local Page = require("Page")

local GoodsPage = Page.define("GoodsPage", "EquipmentInfoPopUp.vlay")

local shownItem

function GoodsPage.show(item)
    shownItem = item
    MainFrame:getInstance():pushPage("GoodsPage")
end

function GoodsPage.luaLoad(page)
    local goods = Goods.show(page, shownItem)
    Page.setTexts(page, { mDescription = Page.cellText(goods.describe) })
    print("showing " .. goods.name)
end

return GoodsPage
