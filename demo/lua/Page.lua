-- Makes a script page out of a table of functions, each named after the event or the selector that it answers.
--
--     local HelloPage = Page.define("HelloPage", "HelloPage.vlay")
--     function HelloPage.luaEnter(page) ... end
local Page = {}

--- `name` is the module's. The layout is loaded just before "luaLoad", and the selector "onClose" pops the page.
function Page.define(name, layout)
    local handlers = {}

    function handlers.onClose()
        MainFrame:getInstance():popPage(name)
    end

    local function onEvent(event, page)
        if event == "luaLoad" then
            page:loadVlayFile(layout)
        end
        if handlers[event] then
            handlers[event](page)
        end
        -- Steps files wait for these lines.
        if event == "luaEnter" then
            print("entered " .. name)
        elseif event == "luaExit" then
            print("left " .. name)
        end
    end

    _G["luaCreat_" .. name] = function(page)
        page:registerFunctionHandler(onEvent)
    end
    return handlers
end

--- Fills the labels of a page or a list item, of either kind, from a table of texts by member name.
function Page.setTexts(layout, texts)
    for member, text in pairs(texts) do
        local label = layout:getVarLabelBMFont(member) or layout:getVarLabelTTF(member)
        label:setString(tostring(text))
    end
end

--- The text of a language key, with "#v1#", "#v2#" ... replaced by the further arguments.
function Page.text(key, ...)
    local values = { ... }
    return (Language:getInstance():getString(key):gsub("#v(%d)#", function(index)
        return values[tonumber(index)]
    end))
end

--- The words of a table's cell are joined by no-break spaces. With plain ones a label can wrap them.
function Page.cellText(cell)
    return (cell:gsub("\194\160", " "))
end

return Page
