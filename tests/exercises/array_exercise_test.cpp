// The program built from main, oddsum and our myfunc1.
#include <chrono>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "child_process.h"

namespace {

TEST(ArrayExercise, PrintsItsFourLinesAndExitsZero)
{
    ChildProcess child(VT_ARRAY_EXERCISE_PATH, {});
    ASSERT_TRUE(child.started()) << VT_ARRAY_EXERCISE_PATH;
    const int status = child.wait_for_exit(std::chrono::seconds(10));
    ASSERT_NE(status, -1) << "did not end within 10 s";
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(child.out(),
              "main here before func calls\n"
              "main here after myfunc1() call\n"
              "main here after oddsum() call\n"
              "Bye!\n");
    EXPECT_EQ(child.err(), "");
}

// The values each call receives, as the recording myfunc1 and oddsum write
// them down: 1 to 128 for myfunc1, the odd numbers 1 to 255 for oddsum,
// whose sum is 16384; standard output is the program's own four lines.
TEST(ArrayExercise, HandsOneTo128ToMyfunc1AndTheOddNumbersToOddsum)
{
    std::string first = "myfunc1:", second = "oddsum:";
    for (int i = 0; i < 128; ++i) {
        first += " " + std::to_string(i + 1);
        second += " " + std::to_string(2 * i + 1);
    }
    ChildProcess child(VT_ARRAY_EXERCISE_RECORDED_PATH, {});
    ASSERT_TRUE(child.started()) << VT_ARRAY_EXERCISE_RECORDED_PATH;
    const int status = child.wait_for_exit(std::chrono::seconds(10));
    ASSERT_NE(status, -1) << "did not end within 10 s";
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(child.err(), first + "\n" + second + "\noddsum result: 16384\n");
    EXPECT_EQ(child.out(),
              "main here before func calls\n"
              "main here after myfunc1() call\n"
              "main here after oddsum() call\n"
              "Bye!\n");
}

}  // namespace
