// The programs' last word on an exception that no code handles: one line on
// standard error and status 255, from any thread, instead of an abort.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <thread>

#include "terminate_report.h"

namespace {

// Ends the process from a thread of its own, as a middleware thread would.
void throw_on_a_thread(void (*thrower)())
{
    std::thread(thrower).join();
}

} // namespace

TEST(TerminateReportDeathTest, AnExceptionOnAnyThreadEndsTheProcessWithOneLineAndStatus255)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char *what;
        void (*thrower)();
        const char *line;
    };
    const Case cases[] = {
        {"out of memory", [] { throw std::bad_alloc(); },
         "^probe: ended by an exception that no code handled: std::bad_alloc\n$"},
        {"a standard exception", [] { throw std::runtime_error("no thread"); },
         "^probe: ended by an exception that no code handled: no thread\n$"},
        {"another type", [] { throw 7; },
         "^probe: ended by an exception that no code handled: an exception of no standard type\n$"},
        {"no exception", [] { std::terminate(); }, "^probe: ended by std::terminate\n$"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EXIT(
            {
                install_terminate_report("probe");
                throw_on_a_thread(c.thrower);
            },
            testing::ExitedWithCode(255), c.line);
    }
}
