#pragma once

#include "fuzz/FuzzTarget.h"
#include "support/Stage.h"

/// A target whose input becomes nodes.
class ScreenTarget : public FuzzTarget {
protected:
    ScreenTarget();

    /// Puts the node on the screen, lets time pass, touches it and takes it off, after which it must be gone.
    void show(engine::Node* node);

private:
    Stage mStage;
};
