// wreckwatch started with too little address space for Fast DDS's threads
// reports the failed creation and exits 255, instead of being ended by an
// exception from inside Fast DDS.
#include <gtest/gtest.h>

#include "program_runner.h"

using namespace std::chrono_literals;
using vt::programs::exit_code;

TEST(AddressLimit, WreckwatchReportsTheParticipantItCannotCreate)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit";
#endif
    // 40 MiB: the process starts, and a participant's threads do not fit.
    auto watch = std::make_unique<ChildProcess>(
        VT_PTS_NAMESPACE,
        std::vector<std::string>{"sh", "-c", std::string("ulimit -v 40960 && exec ") + VT_WRECKWATCH + " 9 1"});
    VT_SKIP_IF_NOT_ISOLATED(watch);
    const int status = watch->wait_for_exit(20s);
    EXPECT_EQ(exit_code(status), 255) << watch->err();
    EXPECT_NE(watch->err().find("create_participant error\n"), std::string::npos) << watch->err();
    EXPECT_EQ(watch->out(), "");
}
