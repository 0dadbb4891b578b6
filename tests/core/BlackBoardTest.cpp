#include "core/BlackBoard.h"

#include <gmock/gmock.h>

#include "support/LogCapture.h"

using testing::HasSubstr;

TEST(BlackBoard, KeepsValuesAsTextUntilFetched) {
    BlackBoard board;
    EXPECT_TRUE(board.addVarible("flag", true));
    EXPECT_TRUE(board.addVarible("count", "many"));
    EXPECT_EQ(board.getVarible("flag"), "true");
    EXPECT_EQ(board.getVarible("count"), "many");

    EXPECT_TRUE(board.setVarible("count", 4000000000U));
    EXPECT_EQ(board.fetchVaribleAsUint("count"), 4000000000U);
    EXPECT_FALSE(board.hasVarible("count"));
    EXPECT_TRUE(board.getVaribleAsBool("flag"));
}

TEST(BlackBoard, MisuseIsShownAndChangesNothing) {
    BlackBoard board;
    LogCapture log;
    board.addVarible("key", "first");
    board.delVarible("absent");
    EXPECT_EQ(log.take(), "");

    EXPECT_FALSE(board.addVarible("key", "second"));
    EXPECT_THAT(log.take(), HasSubstr("key key is already exist in the map!"));
    EXPECT_EQ(board.getVarible("key"), "first");

    EXPECT_FALSE(board.setVarible("absent", 1U));
    EXPECT_THAT(log.take(), HasSubstr("can not find key absent in map!"));
    EXPECT_EQ(board.fetchVarible("absent"), "");
    EXPECT_THAT(log.take(), HasSubstr("can not find key absent in map!"));
}
