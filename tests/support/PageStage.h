#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/messages/GameMessage.h"
#include "support/Sandbox.h"
#include "support/Stage.h"

/// A stage over a copy of the demo package, with an ear on what pages post.
class PageStage : public testing::Test, private MessageHandler {
protected:
    PageStage();

    /// Delivers the messages posted so far. Gives those for the main frame and the button presses, in words:
    /// "change P", "push P", "pop P", "cover P", "uncover P", "toast", "pressed FILE SELECTOR TAG".
    std::vector<std::string> takeMessages();

    /// Taps the middle of a node.
    void tap(const engine::Node* node);

    Sandbox files;
    Stage stage;

private:
    void onReceiveMassage(const GameMessage* message) override;

    std::vector<std::string> mHeard;
};
