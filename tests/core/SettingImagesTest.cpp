/*
 * Checks that frame sprites, tints and VIP images are looked up in the settings, and that a
 * missing setting gives a null sprite, a default colour or an empty name.
 */
#include "core/SettingImages.h"

#include "engine/scene/Sprite.h"
#include "support/Sandbox.h"
#include "support/Stage.h"

TEST(SettingImages, FramesAreTintedByQualityAndMissingSettingsGiveNothing) {
    const Sandbox sandbox;
    sandbox.copyDemoPackage();
    // Selected frames, quality 5 and level 4 are left out on purpose for the checks at the end.
    sandbox.addToPackage("Varible.txt",
                         "FrameNormal_ImageFile_Big = frames/normal.png\n"
                         "FrameColor_Quality4 = 200 100 50\n"
                         "Vip_Level_3 = vip3.png\n");
    const Stage stage;

    const engine::Sprite* frame = getFrameNormalSpirte(4, "_Big");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getColor(), (engine::Color3B{200, 100, 50}));
    EXPECT_EQ(getVipLevelImageFile(3), "vip3.png");

    EXPECT_EQ(getFrameSelectedSpirte(4, "_Big"), nullptr);
    EXPECT_EQ(getFrameColor(5), engine::Color3B{});
    EXPECT_EQ(getVipLevelImageFile(4), "");
}
