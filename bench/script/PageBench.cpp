/*
 * Checks that opening and closing a script page over and over does not make the heap grow. A Lua
 * page is added to the package and registered, then pushed and popped on the main frame. Each
 * visit sends the page a message whose handler counts it, which later proves that the script ran.
 * The heap is read after 100 visits and again after 1,000 more, and the difference is limited to 1
 * MiB.
 */
#include <GLES2/gl2.h>

#include <stdexcept>

#include "core/messages/MessageManager.h"
#include "engine/files/FileUtils.h"
#include "script/ScriptApi.h"
#include "shell/mainframe/MainFrame.h"
#include "support/Figures.h"
#include "support/LiveHeap.h"
#include "support/LuaSession.h"
#include "support/Sandbox.h"
#include "support/Stage.h"

namespace {

/// A page that does what pages do: it loads a layout, registers, stores fields on its nodes and fills a list.
constexpr char kPage[] = R"(
    visits = 0
    local events = {}
    function events.luaLoad(page)
        page:loadVlayFile("GiftPopUp.vlay")
        local view = ScrollView:create(Size(400, 400))
        view.note = string.rep("x", 2000) .. visits
        page:addChild(view)
        page.list = ReViScrollViewFacade:new(view)
        for index = 0, 2 do
            local item = ScriptContentBase:create("Row.vlay")
            item:registerFunctionHandler(function() item:getVarLabelBMFont("mName"):setString(index) end)
            page.list:addItem(ReViSvItemData:new(), item.__ReViSvItemNodeFacade__)
        end
        page.list:setDynamicItemsStartPosition(0)
    end
    function events.luaEnter(page)
        page:registerMessage(MSG_TO_TAB)
        page:registerPacket(102)
        MessageManager:getInstance():sendMessageForScript(MsgToTab:new())
    end
    function events.luaGameMessage(page) visits = visits + 1 + MsgToTab:getTrueType(page:getMessage()).tabIndex end
    function events.luaUnLoad(page) page.list:delete() end
    function luaCreat_Visited(page)
        page:registerFunctionHandler(function(event) if events[event] then events[event](page) end end)
    end
)";

}  // namespace

FIGURES(ScriptPage) {
    constexpr int kWarmUps = 100;
    constexpr int kVisits = 1000;
    const Sandbox files;
    files.copyDemoPackage();
    files.addToPackage("Visited.lua", kPage);
    files.addToPackage("Row.vlay",
                       R"(<layout size="400 80"><bitmap-label member="mName" font="fonts/text.fnt"/></layout>)");
    engine::FileUtils::instance().setSearchPaths({"", "vlay", "txt"});
    Stage stage(160, 240);
    const LuaSession lua(tolua_Gamelua_open);
    lua.run("registerScriptPage('Visited')");
    MainFrame* frame = stage.add(MainFrame::getInstance());
    frame->load();

    const auto heapAfter = [&](int visits) {
        for (int visit = 0; visit < visits; ++visit) {
            frame->pushPage("Visited");
            // Gives the message that the page sent on entering a chance to arrive before the page
            // is popped, since its handler does the counting.
            MessageManager::Get()->update();
            stage.step();
            glFinish();  // Or a software driver piles up frames, on the same heap.
            frame->popPage("Visited");
        }
        stage.step();
        // Dead Lua objects that still await collection would count as growth.
        lua.collectGarbage();
        return liveHeap();
    };
    // The first visits fill whatever is built once and kept, so that it is not taken for a leak.
    const double before = heapAfter(kWarmUps);
    const double after = heapAfter(kVisits);
    // The total must be 1100. It holds only if each visit adds exactly one, that is, if the
    // message arrives once and its tab index is 0.
    if (lua.run("visits") != std::to_string(kWarmUps + kVisits)) throw std::runtime_error("the page did not run");
    // The limit allows about 1,049 bytes a visit. The string of at least 2,000 bytes that the page
    // stores on its view would break it if it leaked each time: 1,000 of them take about 1.9 MiB.
    reportAtMost("heap growth over 1,000 script page visits, MiB", (after - before) / (1 << 20), 1.0);
}
