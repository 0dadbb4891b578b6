-- A popup with the outcome of a battle.
local Page = require("Page")

local BattleResultPage = Page.define("BattleResultPage", "OfflineBattleAccountPopUp.vlay")

local shownResult

--- `result` is an OfflineResult.
function BattleResultPage.show(result)
    shownResult = result
    MainFrame:getInstance():pushPage("BattleResultPage")
end

function BattleResultPage.luaLoad(page)
    local score = Page.text("@BattleScore", shownResult.winTimes, shownResult.loseTimes)
    Page.setTexts(page, { mScore = score, mCoins = "+" .. (shownResult.award and shownResult.award.coin or 0) })
    print(score)
end

return BattleResultPage
