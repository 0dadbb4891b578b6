#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

namespace {

/// The game ends its process with status 0, which would pass a test that has not run to its end.
void failUnlessExitWasExpected() {
    if (testing::internal::InDeathTestChild()) return;
    std::fputs("The game has ended the process in the middle of a test\n", stderr);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    std::at_quick_exit(failUnlessExitWasExpected);
    return RUN_ALL_TESTS();
}
