-- A popup with a text and one button. The main frame pushes it for a new player, who gets the layout's welcome.
local Page = require("Page")

local PromptPage = Page.define("PromptPage", "PromptPage.vlay")

local prompt

--- `request` has the language keys `title`, `message` and `button`, and `onConfirm`, which the button calls.
function PromptPage.show(request)
    prompt = request
    MainFrame:getInstance():pushPage("PromptPage")
end

function PromptPage.luaLoad(page)
    if prompt then
        Page.setTexts(page, {
            mTitle = Page.text(prompt.title),
            mMessage = Page.text(prompt.message),
            mButton = Page.text(prompt.button),
        })
    end
end

function PromptPage.luaUnLoad()
    prompt = nil
end

function PromptPage.onConfirm()
    local confirmed = prompt
    PromptPage.onClose()
    if confirmed then
        confirmed.onConfirm()
    end
end

return PromptPage
