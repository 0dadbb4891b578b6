/*
 * Sends touches through the director to layers that write a letter and a sign for each event, and
 * compares the resulting string. The sign is `+` for began, `>` for moved, `-` for ended and `x`
 * for cancelled. `taken` empties the journal, so each check sees only what happened since the one
 * before.
 */
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "support/Stage.h"

using namespace engine;

namespace {

struct Listener : Layer {
    Listener(std::string& journal, char name) : journal(journal), name(name) { setTouchEnabled(true); }

    bool watchesChildTouches() const override { return watches; }
    // A watching layer lets its children have only the touches inside its own bounds.
    bool passesTouchToChildren(Point world) const override { return !watches || containsWorldPoint(world); }

    bool onTouchBegan(const Touch&) override {
        note('+');
        return claims;
    }
    void onTouchMoved(const Touch& touch) override {
        last = touch;
        note('>');
        // Taking over the touch on its first move cancels it for the child that had it.
        if (watches) Director::instance().getTouchDispatcher().capture(touch, *this);
    }
    void onTouchEnded(const Touch&) override { note('-'); }
    void onTouchCancelled(const Touch&) override { note('x'); }

    void note(char event) { journal += {name, event}; }

    std::string& journal;
    char name;
    bool claims = true, watches = false;
    Touch last;
};

struct TouchTest : testing::Test {
    Listener* listener(char name, Node& parent, int z = 0) {
        auto* layer = create<Listener>(journal, name);
        parent.addChild(layer, z);
        return layer;
    }
    std::string taken() { return std::exchange(journal, ""); }

    std::string journal;
    Stage stage{100, 100};
};

TEST_F(TouchTest, GoesFromFrontToBackUntilSwallowed) {
    listener('z', stage.scene());
    Listener* page = listener('b', stage.scene());
    listener('c', *page, -100);
    listener('a', *page)->claims = false;
    listener('i', *page)->setVisible(false);
    listener('d', *page)->setTouchEnabled(false);

    stage.tap({5, 5});
    // The hidden `i` and the disabled `d` are passed over. `a` is asked but doesn't claim, and `b`
    // swallows the touch before it gets to `c`, which is behind its parent, or to `z`.
    EXPECT_EQ(taken(), "a+b+b-");
    page->setSwallowsTouches(false);
    stage.tap({5, 5});
    // `c` now gets the touch too and swallows it in turn, so `z` still hears nothing.
    EXPECT_EQ(taken(), "a+b+c+b-c-");
}

TEST_F(TouchTest, AWatcherCanTakeATouchFromItsChildAndClipsIt) {
    Listener* list = listener('l', stage.scene());
    list->watches = true;
    list->setContentSize({50, 50});
    listener('b', *list);

    stage.tap({5, 5});
    EXPECT_EQ(taken(), "b+l+b-l-");
    stage.drag({5, 5}, {5, 25}, 2);
    // On the first move both are told, then the list captures the touch and `b` gets its `x`. The
    // second move and the end go to the list alone.
    EXPECT_EQ(taken(), "b+l+b>l>bxl>l-");
    stage.tap({80, 80});
    // Outside the list's 50 by 50 the child is not asked, though the list itself still is.
    EXPECT_EQ(taken(), "l+l-");
}

TEST_F(TouchTest, IsCancelledWhenItCannotEndProperly) {
    // Replacing the scene has to stay last, as the check after the loop needs its fade to be still
    // running.
    const std::function<void(Layer&)> interruptions[] = {
        [](Layer& layer) { layer.removeFromParent(); },
        [](Layer& layer) { layer.setTouchEnabled(false); },
        [&](Layer&) { stage.touch(TouchPhase::Cancelled, {}); },
        [](Layer&) { Director::instance().replaceScene(Scene::create(), 1); },
    };
    for (const auto& interrupt : interruptions) {
        Layer* layer = listener('a', stage.scene());
        stage.touch(TouchPhase::Began, {5, 5});
        interrupt(*layer);
        stage.step();
        // The touch was cancelled before, so its end must not reach the layer.
        stage.touch(TouchPhase::Ended, {5, 5});
        EXPECT_EQ(taken(), "a+ax");
    }

    listener('n', *Director::instance().getRunningScene());
    stage.tap({5, 5});
    EXPECT_EQ(taken(), "") << "during a fade";
}

TEST_F(TouchTest, FingersAreKeptApartAndMappedToTheDesignArea) {
    View::instance().setDesignResolutionSize({50, 100});  // Twice as large, and cropped to y from 25 to 75.
    Listener* layer = listener('a', stage.scene());
    Director::instance().handleTouch(TouchPhase::Began, 1, {0, 0});
    Director::instance().handleTouch(TouchPhase::Began, 2, {50, 50});
    Director::instance().handleTouch(TouchPhase::Moved, 1, {100, 100});
    // Screen y runs down and design y runs up, so the screen's (0, 0) is (0, 75) and its (100,
    // 100) is (50, 25). The second finger, which began in between, must not show up as the
    // previous location.
    EXPECT_EQ(layer->last.startLocation, (Point{0, 75}));
    EXPECT_EQ(layer->last.previousLocation, (Point{0, 75}));
    EXPECT_EQ(layer->last.location, (Point{50, 25}));
}

}  // namespace
