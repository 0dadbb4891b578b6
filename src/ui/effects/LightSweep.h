#pragma once

#include "ui/effects/LightSweepSprite.h"

/// Ready-made sweeps, as high as their target. They give null without a target or the picture of their band.
class LightSweep {
public:
    /// A quick sweep, for the caller to add to the target and place. Null unless "Money_LightSweep_Flag" is on.
    static LightSweepSprite* createLightSweep(engine::Sprite* target);
    /// A slow one for coins, whatever that setting says.
    static LightSweepSprite* createLightSweepForMoney(engine::Sprite* target);
    /// Adds the slow one to a jewel, when the setting is on.
    static void createLSforJewel(engine::Sprite* target);
};
