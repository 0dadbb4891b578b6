/*
 * Checks that the update question inserts the download size as plain text, leaving stray percent
 * signs alone.
 */
#include "login/LoginTexts.h"

#include <gtest/gtest.h>

#include "core/Language.h"
#include "support/JavaHost.h"

TEST(LoginTexts, TheUpdateQuestionHoldsTheSizeWithoutBeingAFormat) {
    JavaHost host;
    Language::Get()->setString("@LOADINGFRAME_NeedUpdate", "100%d new:%s%s%n");
    Language::Get()->setString("@LOADINGFRAME_ConfirmUpdate", "Go");
    // Only the first "%s" is replaced. Sizes are cut to whole Kb, 5000 / 1024 to 4, but never
    // below 1; from one megabyte on, a decimal is shown.
    for (const auto& [bytes, size] : {std::pair{500, "1Kb"}, {5000, "4Kb"}, {1048575, "1023Kb"}, {3145728, "3.0M"}}) {
        EXPECT_EQ(loginTexts::updateQuestion(bytes, ""), std::string("100%d new: ") + size + " %s%n|||Go");
    }

    host.answer("getNetworkStatus", "2");
    EXPECT_EQ(loginTexts::updateQuestion(0, "News"), "News\n100%d new: 1Kb %s%n\n@LOADINGFRAME_NeedUpdate3G|||Go");
}
