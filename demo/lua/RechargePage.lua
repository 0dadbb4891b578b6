-- The shop, a popup. A purchase goes to the channel; the goods would come from the server that the channel tells.
local Page = require("Page")
local Player = require("Player")

local RechargePage = Page.define("RechargePage", "RechargePage.vlay")

local OFFERS = {
    { id = "gems.60", gems = 60, price = 1 },
    { id = "gems.330", gems = 330, price = 5 },
    { id = "gems.1400", gems = 1400, price = 20 },
}

local function nameOf(offer)
    return Page.text("@GemOffer", offer.gems)
end

local function buy(offer)
    local purchase = BUYINFO()
    purchase.cooOrderSerial = libOS:getInstance():generateSerial()
    purchase.productId = offer.id
    purchase.productName = nameOf(offer)
    purchase.productPrice = offer.price
    purchase.productOrignalPrice = offer.price
    purchase.serverId = GamePrecedure:getInstance():getServerID()
    purchase.roleId = Player.role.roleId
    purchase.roleName = Player.role.name
    libPlatformManager:getPlatform():buyGoods(purchase)
end

function RechargePage.luaLoad(page)
    for index, offer in ipairs(OFFERS) do
        Page.setTexts(page, {
            ["mOffer" .. index] = nameOf(offer),
            ["mPrice" .. index] = Page.text("@Price", offer.price),
        })
    end
end

for index, offer in ipairs(OFFERS) do
    RechargePage["onBuy" .. index] = function()
        buy(offer)
    end
end

return RechargePage
