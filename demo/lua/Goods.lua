-- Shows the items of the bag through the goods resolver.
local Page = require("Page")

local Goods = {}

-- The demo's server writes the type of the goods before the four digits of their id: 52001 is equipment 2001.
local IDS_PER_TYPE = 10000

--- The ResInfo of an ItemInfo. The resolver has only one, which the next call overwrites.
function Goods.resolve(item)
    local goodsType, id = math.floor(item.itemId / IDS_PER_TYPE), item.itemId % IDS_PER_TYPE
    return ResManager:getInstance():getResInfoByTypeAndId(goodsType, id, item.count)
end

--- Shows a picture in the sprite `icon`, and the frame of a quality in the sprite `frame`.
function Goods.showIcon(layout, frame, icon, picture, quality)
    layout:setFrameColorByQuality(frame, quality)
    layout:setDynamicIconTex(frame, icon, picture)
end

--- Fills the members mFrame, mIcon, mName, mKind and mCount. Returns the ResInfo.
function Goods.show(layout, item)
    local goods = Goods.resolve(item)
    Goods.showIcon(layout, "mFrame", "mIcon", goods.icon, goods.quality)
    Page.setTexts(layout, { mName = goods.name, mKind = goods.typeName, mCount = "x" .. goods.count })
    layout:setLabelColorByQuality("mName", goods.quality)
    return goods
end

return Goods
