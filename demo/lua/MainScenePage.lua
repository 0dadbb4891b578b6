-- The home page.

local function onEvent(event, page)
    if event == "luaLoad" then
        page:loadVlayFile("MainScene.vlay")
    end
end

function luaCreat_MainScenePage(page)
    page:registerFunctionHandler(onEvent)
end
