/*
 * Checks how an armature plays movements, swaps skins and reports to its listener. The fixture
 * writes a picture, a sheet and a skeleton, shows the armature in the middle of a 64 by 64 stage
 * and notes what it hears. The tests step the stage and probe pixels: the colour tells the frame,
 * the place tells how the bones have turned.
 */
#include "EffectStage.h"
#include "engine/text/LabelBMFont.h"
#include "ui/ArmatureContainer.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// No frame crosses into a second quarter of the picture, so its name is also its colour. The
// skeleton doesn't use white, which marks a skin set by hand.
constexpr char kSheet[] = R"(<plist><dict><key>frames</key><dict>
    <key>red</key><dict><key>frame</key><string>{{0,0},{24,8}}</string></dict>
    <key>green</key><dict><key>frame</key><string>{{32,0},{8,8}}</string></dict>
    <key>blue</key><dict><key>frame</key><string>{{0,32},{8,8}}</string></dict>
    <key>white</key><dict><key>frame</key><string>{{32,32},{8,8}}</string></dict>
</dict></dict></plist>)";

// With anchorX 0 the arm turns about its left end, at x 32 on the stage, and the tip hangs 20
// along it, at 52.
constexpr char kSkeleton[] = R"(<skeleton><armature name="clock">
    <bone name="arm"><display frame="red" anchorX="0"/>
        <bone name="tip" x="20"><display frame="green"/><display frame="blue"/></bone>
    </bone>
    <movement name="turn" duration="1">
        <track bone="arm"><key/><key time="1" rotation="180"/></track>
        <track bone="tip"><key/><key time="0.75" display="1"/></track>
        <event time="0.25" name="tick"/>
    </movement>
    <movement name="idle" duration="1" loop="true"><event name="rest"/></movement>
</armature></skeleton>)";

struct Armatures : EffectStage, ArmatureEventListener {
    Armatures() {
        quartersImage(64, 64).save(sandbox.package("figures/clock.png"), ImageFormat::Png);
        sandbox.addToPackage("figures/clock.plist", kSheet);
        sandbox.addToPackage("figures/clock.xml", kSkeleton);
        clock = show(ArmatureContainer::create("figures", "clock"));
        clock->setListener(this);
    }

    void onArmatureAnimationDone(const std::string& movement, bool endedLoop) override {
        heard.push_back(movement + (endedLoop ? " looped" : " done"));
    }
    void onFrameEvent(const std::string& event) override {
        heard.push_back(event);
        // The reaction is emptied before it runs, so it acts once and a new one can be set.
        if (reaction) std::exchange(reaction, nullptr)();
    }

    ArmatureContainer* clock;
    std::vector<std::string> heard;
    std::function<void()> reaction;
};

TEST_F(Armatures, BonesFollowTheirKeysAndCarryTheirChildren) {
    EXPECT_TRUE(looksLike(stage.pixel({42, 32}), kRed));
    EXPECT_TRUE(looksLike(stage.pixel({52, 32}), kGreen));
    clock->runAnimation("turn");
    // Half of the 180 degrees points the arm straight down: the tip is at y 32 - 20 = 12 and still
    // green, as its display changes at 0.75.
    stage.step(0.5f);
    EXPECT_TRUE(looksLike(stage.pixel({32, 12}), kGreen));
    stage.step(0.7f);
    EXPECT_TRUE(looksLike(stage.pixel({12, 32}), kBlue));
    EXPECT_THAT(heard, ElementsAre("tick", "turn done"));
}

TEST_F(Armatures, PlayAsOftenAsAskedBeforeTheyAreDone) {
    clock->runAnimation("turn", 3);
    stage.run(5);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("tick", "tick", "tick", "turn done"));
    clock->runAnimation("idle", 2);
    stage.run(3.5f);
    // The loop reports from its second pass on. At 2 and at 3 seconds the report comes first, then
    // the rest event that opens the next pass.
    EXPECT_THAT(heard, ElementsAre("rest", "rest", "idle looped", "rest", "idle looped", "rest"));
}

TEST_F(Armatures, AListenerMayStartAnotherMovementOrDropTheArmature) {
    ArmatureContainer::clearResource(clock->getResourcePath());
    reaction = [&] { clock->runAnimation("idle"); };
    clock->runAnimation("turn");
    // One step passes both the event and the end of turn, yet no end is reported, since the
    // listener started idle at the event.
    stage.step(2);
    EXPECT_THAT(heard, ElementsAre("tick"));

    const Weak<Node> watched = clock;
    reaction = [&] { clock->removeFromParent(); };
    stage.step();
    EXPECT_FALSE(watched);
}

TEST_F(Armatures, AForcedSkinHoldsAgainstTheKeys) {
    // Unforced, white lasts until the tip's key at 0.75 puts up blue; forced, it stays. An unknown
    // frame or bone leaves the skin as it is.
    for (const auto& [force, shown] : {std::pair{false, kBlue}, {true, kWhite}}) {
        clock->runAnimation("turn");
        clock->changeSkin("tip", "white", force);
        clock->changeSkin("tip", "no such frame", true);
        clock->changeSkin("no such bone", "red", true);
        EXPECT_TRUE(looksLike(stage.pixel({52, 32}), kWhite));
        stage.step(1);
        EXPECT_TRUE(looksLike(stage.pixel({12, 32}), shown));
    }
    Label* label = LabelBMFont::create("7", "fonts/text.fnt");
    clock->changeSkin("tip", label, true);
    EXPECT_EQ(clock->getBone("tip")->getDisplay(), label);
}

TEST_F(Armatures, AFaultySkeletonGivesALogLineAndNull) {
    const std::string movement = R"(<bone name="a"/><movement name="m" duration="1">)";
    const std::pair<std::string, const char*> cases[] = {
        {"<bone>", "clock.xml:2"},
        {R"(<bone name="a" x="left"/>)", "clock.xml:2: \"x\" is no number"},
        {R"(<bone name="a"/><bone name="a"/>)", "a second bone"},
        {R"(<bone name="a"><display frame="pink"/></bone>)", "pink"},
        {R"(<movement name="m"/>)", "duration"},
        {movement + R"(<track bone="b"/></movement>)", "no such bone"},
        {movement + R"(<track bone="a"/></movement>)", "needs a key"},
        {movement + R"(<track bone="a"><key time="1"/><key/></track></movement>)", "out of order"},
    };
    for (const auto& [content, message] : cases) {
        // The fixture has loaded the clock already, so its resource is cleared for the changed
        // skeleton to be read.
        ArmatureContainer::clearResource("figures/clock");
        sandbox.addToPackage("figures/clock.xml",
                             "<skeleton><armature name=\"clock\">\n" + content + "</armature></skeleton>");
        EXPECT_FALSE(ArmatureContainer::create("figures", "clock")) << content;
        EXPECT_THAT(logged.take(), testing::HasSubstr(message));
    }
}

}  // namespace
