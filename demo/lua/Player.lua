-- What the server has pushed about the player. Pages read it, and register for the two messages to hear of changes.
local Network = require("Network")

local Player = {
    -- Types of game message; the library's own end at 35.
    CHANGED = 1000,
    BAG_CHANGED = 1001,

    info = nil, -- A PlayerInfo, once it has come.
    role = nil, -- A RoleInfo, likewise.
    bag = {}, -- Of ItemInfo.
}

local function announce(messageType)
    MessageManager:getInstance():sendMessageForScript(GameScriptMessage:new(messageType))
end

Network.listen("PLAYER_INFO_SYNC_S", "KTPlayerInfoSync", function(sync)
    Player.info = sync.playerInfos[1]
    announce(Player.CHANGED)
end)

Network.listen("ROLE_INFO_SYNC_S", "KTRoleInfoSync", function(sync)
    Player.role = sync.roleInfos[1]
    announce(Player.CHANGED)
end)

Network.listen("ITEM_INFO_SYNC_S", "KTItemInfoSync", function(sync)
    Player.bag = sync.itemInfos
    announce(Player.BAG_CHANGED)
end)

--- The row of "Disciples.txt" that the player's role was made from; nil without a role.
function Player.hero()
    return Player.role and DiscipleTableManager:getInstance():getDiscipleItemByID(Player.role.itemId)
end

function Player.forget()
    Player.info, Player.role, Player.bag = nil, nil, {}
end

return Player
