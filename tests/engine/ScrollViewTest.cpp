/*
 * Puts a scroll view on a stage, touches it and checks its offset, its pixels and the calls its
 * delegate gets. The fixture is that delegate and counts clicks, zooms and stops. A vertical
 * offset of 0 shows the bottom of the content and -1800 its top, so the starting value of -500
 * leaves room both ways.
 */
#include "engine/widgets/ScrollView.h"

#include <gmock/gmock.h>

#include "engine/widgets/Menu.h"
#include "support/Stage.h"

using namespace engine;

namespace {

/// A vertical view of 200 by 200 at (100, 100), over red content of 200 by 2000.
struct Scrolling : testing::Test, ScrollViewDelegate {
    Scrolling() {
        view->setPosition({100, 100});
        view->setDirection(ScrollView::Direction::Vertical);
        view->setDelegate(this);
        view->setContentOffset({0, -500});
    }

    void scrollViewDidDeaccelerateStop(ScrollView&, Point offset) override { stops.push_back(offset); }
    void scrollViewDidZoom(ScrollView&) override { ++zooms; }

    /// Covers the whole content.
    void addButton() {
        MenuItem* button = create<MenuItem>();
        button->setAnchorPoint({0, 0});
        button->setContentSize(view->getContentSize());
        button->setCallback([this](MenuItem&) { ++clicks; });
        view->addChild(Menu::createWithItem(button));
    }

    // Leaves the finger down, so that a test can look at the view or wait before it ends the
    // touch.
    void pull(Point from, Point to) {
        stage.touch(TouchPhase::Began, from);
        stage.touch(TouchPhase::Moved, (from + to) * 0.5f);
        stage.touch(TouchPhase::Moved, to);
    }

    float offset() const { return view->getContentOffset().y; }

    // Must come before `view`, whose initializer adds it to the stage.
    Stage stage;
    Ref<ScrollView> view = stage.add(ScrollView::create({200, 200}, LayerColor::create({255, 0, 0, 255}, {200, 2000})));
    std::vector<Point> stops;
    int zooms = 0;
    int clicks = 0;
};

TEST_F(Scrolling, ClipsWhatItShowsAndWhatCanBeTouched) {
    addButton();
    // The view ends at y 300 while the content, from -400 to 1600, goes on behind it, so only
    // clipping can keep 305 black.
    EXPECT_TRUE(looksLike(stage.pixel({200, 295}), kRed));
    EXPECT_TRUE(looksLike(stage.pixel({200, 305}), kBlack));
    stage.tap({200, 305});
    EXPECT_EQ(clicks, 0);

    view->setClippingToBounds(false);
    EXPECT_TRUE(looksLike(stage.pixel({200, 305}), kRed));
}

TEST_F(Scrolling, ADragThatStartsOnAButtonScrollsAndDoesNotClick) {
    addButton();
    // 40 sideways and 4 up is no scrolling in a vertical view, so the touch remains a click.
    stage.drag({200, 150}, {240, 154});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(offset(), -500);

    pull({200, 150}, {230, 250});
    // The whole 100 upwards counts, including the part moved before scrolling began; the 30
    // sideways is dropped.
    EXPECT_EQ(view->getContentOffset(), (Point{0, -400}));
    stage.touch(TouchPhase::Ended, {230, 250});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, AFlickCoastsToOneStopAndAHeldFingerDoesNot) {
    stage.drag({200, 250}, {200, 150}, 5);
    stage.run(3);
    // The drag itself only gets to -600; the rest is coasting.
    EXPECT_LT(offset(), -800);
    EXPECT_THAT(stops, testing::ElementsAre(view->getContentOffset()));

    view->setContentOffset({0, -500});
    pull({200, 250}, {200, 150});
    // Holding still for half a second uses up the speed, so the release must leave the content at
    // -600.
    stage.run(0.5f);
    stage.touch(TouchPhase::Ended, {200, 150});
    stage.run(1);
    EXPECT_NEAR(offset(), -600, 0.01);
}

TEST_F(Scrolling, GoesPastAnEndAndSpringsBackOnlyIfItBounces) {
    for (const bool bounces : {true, false}) {
        view->setBounceable(bounces);
        view->setContentOffset({0, 0});
        pull({200, 150}, {200, 250});
        // 0 is the upper limit. A bouncing view follows the finger past it, but by less than the
        // 100 pulled; the other stays put.
        EXPECT_EQ(offset() > 0, bounces);
        EXPECT_LT(offset(), 100);
        stage.step();
        stage.touch(TouchPhase::Ended, {200, 250});
        stage.run(2);
        EXPECT_EQ(offset(), 0);
    }
}

TEST_F(Scrolling, LimitsFollowTheContentAndShortContentRestsAtTheTop) {
    EXPECT_EQ(view->minContainerOffset(), (Point{0, -1800}));
    EXPECT_EQ(view->maxContainerOffset(), (Point{0, 0}));

    view->setContentSize({100, 50});
    // 200 - 50 = 150 puts the top of the content at the top of the view, and equal limits leave it
    // nowhere to go.
    EXPECT_EQ(view->minContainerOffset(), (Point{0, 150}));
    EXPECT_EQ(view->maxContainerOffset(), (Point{0, 150}));
}

TEST_F(Scrolling, AnimatesTheOffsetAndZoomsAboutTheMiddle) {
    view->setContentOffsetInDuration({0, -900}, 1);
    stage.run(0.5f);
    EXPECT_THAT(offset(), testing::AllOf(testing::Lt(-500), testing::Gt(-900)));
    stage.run(0.6f);
    EXPECT_EQ(offset(), -900);

    // The content point under the middle of the view has to be the same before and after the zoom.
    const Point middle = view->getContainer()->convertToNodeSpace({200, 200});
    view->setZoomScale(2);
    EXPECT_EQ(view->getContainer()->convertToNodeSpace({200, 200}), middle);
    EXPECT_EQ(zooms, 1);
}

}  // namespace
