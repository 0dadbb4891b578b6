-- The library pushes this popup when the server cannot be reached, and pops it with the next packet that arrives.
local Network = require("Network")
local Page = require("Page")

local ConnectFailedPage = Page.define("ConnectFailedPage", "ConnectFailedPage.vlay")

function ConnectFailedPage.luaEnter(page)
    -- Only a page that is registered for some packet hears of failures.
    page:registerPacket(Network.opcode("LOGIN_S"))
end

function ConnectFailedPage.onRetry(page)
    Page.setTexts(page, { mMessage = Page.text("@Reconnecting") })
    LoginPacket:Get():forceSentPacket()
end

function ConnectFailedPage.luaConnectFailed(page)
    Page.setTexts(page, { mMessage = Page.text("@LoadingFrameSeversConnectionFailed") })
end

return ConnectFailedPage
