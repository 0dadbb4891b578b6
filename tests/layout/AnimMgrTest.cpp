/*
 * Moves time by hand through the pop and slide animations and looks at scales and positions on the
 * way and at the end.
 */
#include "layout/AnimMgr.h"

#include <gtest/gtest.h>

#include "engine/widgets/ScrollView.h"
#include "support/Stage.h"

using namespace engine;

namespace {

TEST(AnimMgr, PopsInWithAnOvershootAndIsBackAtItsScaleAfterPoppingOut) {
    Stage stage;
    Node* node = stage.add(Node::create());
    AnimMgr::Get()->scaleToShow(node, 0, 2);
    EXPECT_EQ(node->getScale(), 0);
    stage.step(0.2f);
    // A tenth above the target scale of 2, before it settles.
    EXPECT_NEAR(node->getScale(), 2.2, 0.001);
    stage.step(0.2f);

    // Starts at 0, so the last check also fails if the callback does not run.
    float scaleAtEnd = 0;
    AnimMgr::Get()->scaleToHide(node, 2, [&] { scaleAtEnd = node->getScale(); });
    stage.step(0.19f);
    EXPECT_LT(node->getScale(), 0.2);
    stage.step(0.02f);
    EXPECT_FLOAT_EQ(scaleAtEnd, 2);
}

TEST(AnimMgr, SlidesRowsInFromTheLastAndLeavesThoseStillSliding) {
    Stage stage;
    ScrollView* view = stage.add(ScrollView::create());
    // A reference to the live list, so the row added later appears as rows[2].
    const auto& rows = view->getContainer()->getChildren();
    for (int i = 0; i < 2; ++i) view->addChild(Node::create());
    AnimMgr::Get()->scrollViewMoveIn(view);
    stage.run(0.15f);
    EXPECT_LT(rows[1]->getPositionX(), rows[0]->getPositionX());

    view->addChild(Node::create());
    AnimMgr::Get()->scrollViewMoveIn(view);
    EXPECT_EQ(rows[2]->getPositionX(), 640);
    stage.run(0.5f);
    for (const auto& row : rows) EXPECT_EQ(row->getPosition(), Point());
}

}  // namespace
