/*
 * Runs the scene tree and the director on a test stage and compares child order, parents,
 * coordinates, callbacks and pixels. `Witness` nodes write into a string owned by the test, so one
 * comparison covers both which callbacks ran and in what order. Most tests move time through
 * `stage`; the last one calls `mainLoop` itself.
 */
#include "engine/scene/Node.h"

#include <gmock/gmock.h>

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "support/Stage.h"

using namespace engine;

namespace {

/// Writes its name for each thing that happens to it, and may react.
struct Witness : Node {
    Witness(std::string& journal, std::string name) : journal(journal), name(std::move(name)) {}

    void onEnter() override {
        note("+");
        Node::onEnter();
    }
    void onExit() override {
        note("-");
        Node::onExit();
    }
    void update(float) override { note("."); }

    // The reaction runs before the event is written, so whatever it sets off comes earlier in the
    // journal.
    void note(const std::string& event) {
        if (event == trigger) reaction();
        journal += event + name;
    }

    std::string& journal;
    std::string name, trigger;
    std::function<void()> reaction;
};

std::vector<int> tagsOf(const Node& parent) {
    std::vector<int> tags;
    for (const auto& child : parent.getChildren()) tags.push_back(child->getTag());
    return tags;
}

TEST(Node, KeepsChildrenByZOrderThenByArrival) {
    Node* parent = Node::create();
    int tag = 0;
    for (int z : {1, 0, -1, 0}) parent->addChild(Node::create(), z, ++tag);
    EXPECT_THAT(tagsOf(*parent), testing::ElementsAre(3, 2, 4, 1));

    // Both calls count as a new arrival: 3 goes after 1, which has the same z-order, and 2 goes
    // after 4, keeping its z-order 0 and its tag.
    parent->getChildByTag(3)->setZOrder(1);
    parent->addChild(parent->getChildByTag(2));
    EXPECT_THAT(tagsOf(*parent), testing::ElementsAre(4, 2, 1, 3));
}

TEST(Node, RefusesCyclesAndOutlivesItsParent) {
    Ref<Node> parent = makeRef<Node>();
    const Ref<Node> child = makeRef<Node>();
    parent->addChild(child.get());
    child->addChild(parent.get());
    child->addChild(child.get());
    child->addChild(nullptr);
    EXPECT_EQ(child->getChildrenCount(), 0u);
    parent = nullptr;
    EXPECT_EQ(child->getParent(), nullptr);
}

TEST(Node, HasOneParentWhenItsExitMovesItElsewhere) {
    Stage stage;
    std::string journal;
    auto* node = stage.add(create<Witness>(journal, "a"));
    Node* wanted = Node::create();
    Node* refuge = Node::create();
    node->trigger = "-";
    // Runs inside the `onExit` that `wanted->addChild` causes. The inner move wins, so the outer
    // one must not attach the node as well. Clearing the trigger first keeps a second exit from
    // reacting again.
    node->reaction = [&] {
        node->trigger.clear();
        refuge->addChild(node);
    };
    wanted->addChild(node);
    EXPECT_EQ(node->getParent(), refuge);
    EXPECT_EQ(wanted->getChildrenCount(), 0u);
}

TEST(Node, ConvertsThroughAnchorScaleAndClockwiseRotation) {
    Node* parent = Node::create();
    parent->setPosition({100, 100});
    parent->setScale(2);
    Node* child = Node::create();
    parent->addChild(child);
    child->setContentSize({20, 10});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setRotation(90);

    // The anchor, (10, 5) in the child, sits at world (100, 100). The point is 10 to its right;
    // the clockwise quarter turn makes that 10 down, and the parent's scale 20 down.
    const Point rightEdge = child->convertToWorldSpace({20, 5});
    EXPECT_NEAR((rightEdge - Point{100, 80}).length(), 0, 1e-3);
    EXPECT_NEAR((child->convertToNodeSpace(rightEdge) - Point{20, 5}).length(), 0, 1e-3);
    EXPECT_NEAR(child->boundingBox().size.height, 20, 1e-3);
    // With the scale taken out, 18 is 9 units from the anchor: within the 10 along the child's
    // length, but beyond the 5 across it.
    EXPECT_TRUE(child->containsWorldPoint({100, 118}));
    EXPECT_FALSE(child->containsWorldPoint({118, 100}));
    parent->setScale(0);
    EXPECT_FALSE(child->containsWorldPoint({100, 100}));
}

TEST(Node, UpdatesOnlyInARunningSceneAndUntilCleanup) {
    Stage stage;
    std::string journal;
    const auto node = makeRef<Witness>(journal, "");
    node->scheduleUpdate();
    // The schedule outlasts the first removal, made without cleanup, so the second round is `+.-`
    // again. The second removal drops it, which leaves `+-` for the third.
    for (bool cleanup : {false, true, false}) {
        stage.step();
        stage.add(node.get());
        stage.step();
        node->removeFromParent(cleanup);
    }
    EXPECT_EQ(journal, "+.-+.-+-");
}

TEST(Node, MayChangeTheTreeFromItsCallbacks) {
    Stage stage;
    std::string journal;
    Node* parent = Node::create();
    auto *a = create<Witness>(journal, "a"), *b = create<Witness>(journal, "b"), *c = create<Witness>(journal, "c");
    parent->addChild(a);
    parent->addChild(b);
    a->trigger = "+";
    a->reaction = [&] {
        b->removeFromParent();
        parent->addChild(c);
    };
    stage.add(parent);
    // `b` goes before it has entered and leaves no mark. `c` is added while the children are
    // entering and must enter exactly once.
    EXPECT_EQ(journal, "+c+a");

    c->trigger = ".";
    c->reaction = [&] { c->removeFromParent(); };
    autoreleasePool::drain();
    const Weak<Node> watched(c);
    c->scheduleUpdate();
    stage.step();
    // `c` writes `.c` after its removal wrote `-c`, so it has to live until its update returns,
    // yet be gone after the step.
    EXPECT_EQ(journal, "+c+a-c.c");
    EXPECT_FALSE(watched);
    // `journal` is destroyed before `stage`, so `a` must leave the scene while the string still
    // exists.
    parent->removeFromParent();
}

Scene* sceneOf(Color4B color) {
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(color));
    return scene;
}

TEST(Director, FadesThroughBlackAndThenFreesTheOldScene) {
    Stage stage(16, 16);
    Director& director = Director::instance();
    const Weak<Scene> red = sceneOf({255, 0, 0, 255});
    director.replaceScene(red.get());
    stage.step();
    director.replaceScene(sceneOf({0, 0, 255, 255}), 1);
    stage.step();

    // Half of the time fades out and half fades in: red is at half, 128, after 0.25, all is black
    // after 0.5, and blue is at half after 0.75.
    for (Color3B expected : {Color3B{128, 0, 0}, {0, 0, 0}, {0, 0, 128}, {0, 0, 255}}) {
        EXPECT_TRUE(red);
        stage.step(0.25f);
        EXPECT_TRUE(looksLike(stage.pixel({8, 8}), expected));
    }
    EXPECT_FALSE(red);
}

TEST(Director, CanTurnBackInTheMiddleOfAFade) {
    Stage stage(16, 16);
    const Ref<Scene> other = Scene::create();
    Director::instance().replaceScene(other.get(), 1);
    stage.run(0.3f);
    Director::instance().replaceScene(&stage.scene(), 1);
    stage.run(1.1f);
    EXPECT_TRUE(stage.scene().isRunning());
    EXPECT_FALSE(other->isRunning());
}

TEST(Director, RunsNoFramesWhileStoppedAndDoesNotCountThatTime) {
    Stage stage(16, 16);
    Director& director = Director::instance();
    std::vector<float> frames;
    const auto call = Scheduler::instance().everyFrame([&](float seconds) { frames.push_back(seconds); });
    director.mainLoop();
    director.mainLoop();
    director.stopAnimation();
    director.mainLoop();
    director.startAnimation();
    director.mainLoop();
    // Four loops give three frames: the stopped one runs nothing, and the first after the restart
    // reports 0 instead of the pause.
    EXPECT_THAT(frames, testing::ElementsAre(testing::_, testing::Gt(0), 0));
}

}  // namespace
