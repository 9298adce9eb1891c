// The command lines of wreckwatch and of the wreckfeed host.
#include <gtest/gtest.h>

#include "program_runner.h"

using namespace std::chrono_literals;
using vt::programs::exit_code;

namespace {

// The program's own text closes its standard error; the layer's log may
// have said why before it.
void expect_err(const std::string &err, const std::string &text, const char *what)
{
    // An empty expectation needs its own exact check: the suffix comparison below would match any
    // output at all when the text is empty.
    if (text.empty()) {
        EXPECT_EQ(err, "") << what;
        return;
    }
    // Keeps the subtraction below from wrapping: with a shorter err, substr would get a huge
    // position and throw. A failed ASSERT leaves only this helper, so the caller goes on to its
    // next checks.
    ASSERT_GE(err.size(), text.size()) << what;
    EXPECT_EQ(err.substr(err.size() - text.size()), text) << what;
}

} // namespace

TEST(WreckwatchCommandLine, EndsAtOnceOrRefusesAsTheNumbersSay)
{
    struct Case {
        const char *what;
        std::vector<std::string> args;
        int status;
        std::string err;
    } cases[] = {
        {"negative count: set-up and shutdown, no period", {"210", "-1"}, 0, ""},
        {"further arguments change nothing", {"211", "-3", "x", "y"}, 0, ""},
        {"domain the layer refuses", {"300", "-1"}, 255, "create_participant error\n"},
        {"negative domain", {"-1", "-1"}, 255, "create_participant error\n"},
    };
    for (const Case &c : cases) {
        auto watch = vt::programs::start_wreckwatch(c.args);
        int status = watch->wait_for_exit(20s);
        // The status comes from pts_namespace when it cannot isolate, so this is tested before the
        // comparison with c.status. The skip ends the whole test, not just this case.
        if (exit_code(status) == vt::programs::kCannotIsolate) GTEST_SKIP() << watch->err();
        EXPECT_EQ(exit_code(status), c.status) << c.what;
        expect_err(watch->err(), c.err, c.what);
        EXPECT_EQ(watch->out(), "") << c.what;
    }
}

TEST(WreckwatchCommandLine, NoCountOrACountInLettersRunsWithoutEnd)
{
    // The failure label is args.size(): 0 for the run without arguments, 2 for the count in
    // letters.
    for (std::vector<std::string> args : {std::vector<std::string>{}, std::vector<std::string>{"212", "many"}}) {
        auto watch = vt::programs::start_wreckwatch(args);
        VT_SKIP_IF_NOT_ISOLATED(watch);
        std::this_thread::sleep_for(2s);
        EXPECT_TRUE(watch->running()) << args.size();
        // A run without end has to be stopped here. Its standard error is drained after that, so
        // the check covers the whole run.
        watch->kill_and_wait(SIGTERM);
        watch->drain();
        EXPECT_EQ(watch->err(), "");
    }
}

TEST(WreckfeedHostCommandLine, NegativeCountAndRefusedDomain)
{
    struct Case {
        const char *what;
        std::vector<std::string> args;
        int status;
        std::string out, err;
    } cases[] = {
        {"negative count writes nothing", {"213", "-2"}, 0, "", ""},
        {"domain the layer refuses", {"999", "1"}, 255, "", "create_participant error\n"},
    };
    // The host is started directly, without pts_namespace, so no case here can end in a skip.
    for (const Case &c : cases) {
        auto host = vt::programs::start_host(c.args);
        int status = host->wait_for_exit(20s);
        EXPECT_EQ(exit_code(status), c.status) << c.what;
        EXPECT_EQ(host->out(), c.out) << c.what;
        expect_err(host->err(), c.err, c.what);
    }
}
