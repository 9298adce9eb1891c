// wreckwatch's subscriber_main and wreckfeed's wreckfeed_main over a layer
// whose steps fail one at a time: each row names the failing call, and
// gives the text on standard error, the result and every call the program
// makes, the shutdown's included. Then the periods of wreckwatch's loop
// and wreckfeed's reports by count.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dds_log.h"
#include "layer_faults.h"
#include "subscriber_main.h"
#include "wreckfeed.h"

namespace {

using Calls = std::vector<std::string>;

// Domains of these tests (tests/DOMAINS.md): wreckwatch's in one, wreckfeed's
// in another, so that no reader here ever matches a writer here.
constexpr int kSubscriberDomain = 70;
constexpr int kPublisherDomain = 71;

const char *const kSubscriberPeriod = "sleep 4.000000000 s";
const char *const kPublisherPeriod = "sleep 0.250000000 s";

enum class Program { wreckwatch, wreckfeed };

struct Row {
    const char *name;
    Program program;
    vt::layer_faults::Plan plan;
    int count;
    const char *err;
    int status;
    Calls calls;
};

std::ostream &operator<<(std::ostream &os, const Row &row) { return os << row.name; }

Calls subscriber_set_up()
{
    return {"create_participant", "create_subscriber", "register_type", "create_topic", "create_datareader"};
}
Calls publisher_set_up()
{
    return {"create_participant", "create_publisher", "register_type", "create_topic", "create_datawriter",
            "narrow",             "create_data"};
}
Calls shutdown_calls() { return {"delete_contained_entities", "delete_participant"}; }

// The first n calls of a set-up, then what follows.
Calls first(const Calls &set_up, size_t n, const Calls &then = shutdown_calls())
{
    Calls calls(set_up.begin(), set_up.begin() + n);
    calls.insert(calls.end(), then.begin(), then.end());
    return calls;
}

Calls concat(std::initializer_list<Calls> parts)
{
    Calls calls;
    for (const Calls &part : parts) calls.insert(calls.end(), part.begin(), part.end());
    return calls;
}

// The log of the layer goes elsewhere, so that standard error holds the
// programs' own texts alone.
void quiet_log(const char *, const char *, void *) {}

struct Outcome {
    int status;
    std::string out, err;
    Calls calls;
    bool stopped;
};

Outcome run(Program program, const vt::layer_faults::Plan &plan, int count)
{
    RTILog_setSink(quiet_log, nullptr);
    vt::layer_faults::arm(plan);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Outcome r{};
    try {
        r.status = program == Program::wreckwatch ? subscriber_main(kSubscriberDomain, count)
                                                  : wreckfeed_main(kPublisherDomain, count);
    } catch (const vt::layer_faults::Stopped &) {
        r.stopped = true;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    r.out = testing::internal::GetCapturedStdout();
    r.err = testing::internal::GetCapturedStderr();
    r.calls = vt::layer_faults::calls();
    vt::layer_faults::clean_up(r.stopped || r.status != 0);
    RTILog_setSink(nullptr, nullptr);
    return r;
}

class FailurePaths : public testing::TestWithParam<Row> {};

TEST_P(FailurePaths, ReportsTheStepAndShutsDown)
{
    const Row &row = GetParam();
    const Outcome r = run(row.program, row.plan, row.count);
    EXPECT_FALSE(r.stopped);
    EXPECT_EQ(r.err, row.err);
    EXPECT_EQ(r.status, row.status);
    EXPECT_EQ(r.calls, row.calls);
}

// The rows are made when GoogleTest registers the cases, not at static
// initialisation: the expected calls are strings.
std::vector<Row> failure_rows()
{
    const Calls watch = subscriber_set_up(), feed = publisher_set_up(), down = shutdown_calls();
    return {
        // wreckwatch, count -1: the set-up and the shutdown only.
        {"watch_participant", Program::wreckwatch, {"create_participant"}, -1, "create_participant error\n", -1,
         {"create_participant"}},
        {"watch_subscriber", Program::wreckwatch, {"create_subscriber"}, -1, "create_subscriber error\n", -1,
         first(watch, 2)},
        {"watch_register_type", Program::wreckwatch, {"register_type", 4}, -1, "register_type error 4\n", -1,
         first(watch, 3)},
        {"watch_topic", Program::wreckwatch, {"create_topic"}, -1, "create_topic error\n", -1, first(watch, 4)},
        {"watch_reader", Program::wreckwatch, {"create_datareader"}, -1, "create_datareader error\n", -1,
         first(watch, 5)},
        // A failed shutdown step is reported and the next one still runs; the
        // participant still holds its entities, so deleting it fails too.
        {"watch_delete_contained", Program::wreckwatch, {"delete_contained_entities", 1}, 1,
         "delete_contained_entities error 1\ndelete_participant error 4\n", -1,
         concat({watch, {kSubscriberPeriod}, down})},
        {"watch_delete_participant", Program::wreckwatch, {"delete_participant", 3}, 1, "delete_participant error 3\n",
         -1, concat({watch, {kSubscriberPeriod}, down})},
        {"watch_none", Program::wreckwatch, {}, 1, "", 0, concat({watch, {kSubscriberPeriod}, down})},

        // wreckfeed, count 1.
        {"feed_participant", Program::wreckfeed, {"create_participant"}, 1, "create_participant error\n", -1,
         {"create_participant"}},
        {"feed_publisher", Program::wreckfeed, {"create_publisher"}, 1, "create_publisher error\n", -1, first(feed, 2)},
        {"feed_register_type", Program::wreckfeed, {"register_type", 1}, 1, "register_type error 1\n", -1,
         first(feed, 3)},
        {"feed_topic", Program::wreckfeed, {"create_topic"}, 1, "create_topic error\n", -1, first(feed, 4)},
        {"feed_writer", Program::wreckfeed, {"create_datawriter"}, 1, "create_datawriter error\n", -1,
         first(feed, 5)},
        {"feed_narrow", Program::wreckfeed, {"narrow"}, 1, "DataWriter narrow error\n", -1, first(feed, 6)},
        {"feed_create_data", Program::wreckfeed, {"create_data"}, 1, "", -1, first(feed, 7)},
        // A failed write is reported; the period is slept and publishing goes on.
        {"feed_write", Program::wreckfeed, {"write", 10}, 2, "write error 10\nwrite error 10\n", 0,
         concat({feed,
                 {"write this is a route 0", kPublisherPeriod, "write this is a route 1", kPublisherPeriod,
                  "delete_data"},
                 down})},
        {"feed_delete_contained", Program::wreckfeed, {"delete_contained_entities", 1}, 1,
         "delete_contained_entities error 1\ndelete_participant error 4\n", -1,
         concat({feed, {"write this is a route 0", kPublisherPeriod, "delete_data"}, down})},
        {"feed_delete_participant", Program::wreckfeed, {"delete_participant", 3}, 1, "delete_participant error 3\n",
         -1, concat({feed, {"write this is a route 0", kPublisherPeriod, "delete_data"}, down})},
    };
}

INSTANTIATE_TEST_SUITE_P(Steps, FailurePaths, testing::ValuesIn(failure_rows()),
                         [](const testing::TestParamInfo<Row> &case_info) {
                             return std::string(case_info.param.name);
                         });

// The periods of wreckwatch's loop: as many as the count, none for a
// negative one, and without end for 0 (broken off after five here).
struct PeriodRow {
    int count;
    int periods;
};

class WatchPeriods : public testing::TestWithParam<PeriodRow> {};

TEST_P(WatchPeriods, SleepsFourSecondsPerCount)
{
    const PeriodRow row = GetParam();
    const Outcome r = run(Program::wreckwatch, {"", 0, row.count == 0 ? 5 : 0}, row.count);
    EXPECT_EQ(r.stopped, row.count == 0);
    Calls expected = subscriber_set_up();
    expected.insert(expected.end(), row.periods, kSubscriberPeriod);
    if (!r.stopped) {
        const Calls down = shutdown_calls();
        expected.insert(expected.end(), down.begin(), down.end());
        EXPECT_EQ(r.status, 0);
    }
    EXPECT_EQ(r.calls, expected);
    EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(Counts, WatchPeriods, testing::Values(PeriodRow{1, 1}, PeriodRow{2, 2}, PeriodRow{0, 5},
                                                               PeriodRow{-1, 0}),
                         [](const testing::TestParamInfo<PeriodRow> &case_info) {
                             return case_info.param.count < 0 ? std::string("minus1")
                                                              : "count" + std::to_string(case_info.param.count);
                         });

// wreckfeed's reports by count: one line, one write and one period each,
// the route numbered from 0; none for a negative count, without end for 0.
TEST(FeedReports, ThreeReportsThenRelease)
{
    const Outcome r = run(Program::wreckfeed, {}, 3);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "Writing Accident, count 0\nWriting Accident, count 1\nWriting Accident, count 2\n");
    EXPECT_EQ(r.calls, concat({publisher_set_up(),
                               {"write this is a route 0", kPublisherPeriod, "write this is a route 1",
                                kPublisherPeriod, "write this is a route 2", kPublisherPeriod, "delete_data"},
                               shutdown_calls()}));
}

TEST(FeedReports, NegativeCountWritesNothingAndStillReleases)
{
    const Outcome r = run(Program::wreckfeed, {}, -1);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.calls, concat({publisher_set_up(), {"delete_data"}, shutdown_calls()}));
}

TEST(FeedReports, ZeroCountGoesOnWithoutEnd)
{
    const Outcome r = run(Program::wreckfeed, {"", 0, 4}, 0);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.out, "Writing Accident, count 0\nWriting Accident, count 1\nWriting Accident, count 2\n"
                     "Writing Accident, count 3\n");
}

} // namespace
