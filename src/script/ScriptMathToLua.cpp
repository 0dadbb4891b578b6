/*
 * Serves two script requests. For the chat, `WeChatInit` runs before the installed check, which
 * then decides between opening and installing.
 */
#include "script/ScriptMathToLua.h"

#include "BuildSettings.h"
#include "engine/widgets/ScrollView.h"
#include "platform/libOS.h"

void ScriptMathToLua::showWXChat() {
    libOS& os = *libOS::Get();
    os.WeChatInit(settings::kChatApplicationId);
    if (os.WeChatIsInstalled()) {
        os.WeChatOpen();
    } else {
        os.WeChatInstall();
    }
}

void ScriptMathToLua::setSwallowsTouches(engine::ScrollView* view) {
    if (view && view->isRunning() && view->isTouchEnabled()) view->setSwallowsTouches(true);
}
