-- A recycling list that reads from the top down.
local List = {}

local function createRow(layout, items, handlers)
    local row = ScriptContentBase:create(layout)
    row:registerFunctionHandler(function(event)
        if handlers[event] then
            handlers[event](row, items[row:getItemDate().m_iIdx])
        end
    end)
    return row.__ReViSvItemNodeFacade__
end

--- Fills a scroll view with a row for each of the items, and returns the native list, which the caller must `delete`.
--- `row.layout` is the rows' layout file and `row.height` its height. The functions of `row`, named after events and
--- selectors, are given the row's view and the item that it shows at the moment.
function List.create(view, items, row)
    local size = view:getViewSize()
    local height = math.max(#items * row.height, size.height)
    view:setContentSize(Size(size.width, height))
    view:setContentOffset(Point(0, size.height - height))

    local list = ReViScrollViewFacade:new(view)
    list:init(math.ceil(size.height / row.height), #items)
    -- The native list runs upward, so the last item is its first entry.
    for added = 0, #items - 1 do
        local entry = ReViSvItemData:new()
        entry.m_iIdx = #items - added
        entry.m_ptPosition = Point(0, height - entry.m_iIdx * row.height)
        local needsView = added < list:getMaxDynamicControledItemViewsNum()
        list:addItem(entry, needsView and createRow(row.layout, items, row) or nil)
    end
    list:setDynamicItemsStartPosition(#items - 1)
    return list
end

return List
