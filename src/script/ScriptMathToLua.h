#pragma once

namespace engine {
class ScrollView;
}

/// Two chores that the scripts leave to native code.
class ScriptMathToLua {
public:
    /// Opens the chat application, or has it installed.
    static void showWXChat();
    /// Keeps the touches that the view claims from the nodes behind it. Nothing happens for null, or for a view that
    /// takes no touches yet.
    static void setSwallowsTouches(engine::ScrollView* view);
};
