// spinloop, built with -O2: runs without end and writes nothing.
#include <chrono>
#include <csignal>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "child_process.h"

namespace {

struct SpinCase {
    std::string name;
    std::vector<std::string> args;
};

void PrintTo(const SpinCase& c, std::ostream* os) { *os << c.name; }

class SpinloopTest : public ::testing::TestWithParam<SpinCase> {};

TEST_P(SpinloopTest, StillSpinningSilentlyAfterOneSecond)
{
    ChildProcess child(VT_SPINLOOP_PATH, GetParam().args);
    ASSERT_TRUE(child.started()) << VT_SPINLOOP_PATH;
    std::this_thread::sleep_for(std::chrono::seconds(1));

    EXPECT_TRUE(child.running()) << "spinloop ended by itself";
    // Spinning, not blocked: at least a tenth of a second of processor time
    // (the loop keeps a processor busy, so normally close to a second).
    const long ticks = child.cpu_ticks();
    if (ticks >= 0) {
        EXPECT_GE(ticks, sysconf(_SC_CLK_TCK) / 10) << "processor time in ticks";
    }
    child.drain();
    EXPECT_EQ(child.out(), "");
    EXPECT_EQ(child.err(), "");

    // The test ends it itself; it dies of the signal, not of its own accord.
    const int status = child.kill_and_wait(SIGKILL);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    child.wait_for_exit(std::chrono::seconds(1));  // reads to end of file
    EXPECT_EQ(child.out(), "");
    EXPECT_EQ(child.err(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpinloopTest,
    ::testing::Values(SpinCase{"NoArguments", {}},
                      SpinCase{"WithArguments", {"1", "two", "--three"}}),
    [](const ::testing::TestParamInfo<SpinCase>& case_info) { return case_info.param.name; });

}  // namespace
