// The program built from main, oddsum and our myfunc1.
#include <chrono>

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

}  // namespace
