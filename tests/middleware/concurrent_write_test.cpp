// Two threads writing through one writer: every sample of both arrives
// once, whole. Run under ThreadSanitizer too, which sees any state that the
// write path shares between the threads without a lock.
#include <set>

#include "dds_test_support.h"

namespace vt_test {
namespace {

class ConcurrentWrites : public LoopbackTest {};

TEST_F(ConcurrentWrites, TwoThreadsThroughOneWriterDeliverEverySampleOnce)
{
    Watchdog watchdog(60s, "two writing threads");
    AccidentParticipant sending(20), receiving(20);
    AccidentDataWriter *writer = sending.writer();
    AccidentDataReader *reader = receiving.reader();
    ASSERT_TRUE(writer && reader && wait_matched(writer, 1));

    const int per_thread = 500;
    // Different string lengths in the two threads, so that the sizes and
    // alignments of their samples differ.
    auto write_all = [&](const char *route, DDS_Long first, int *failures) {
        for (int i = 0; i < per_thread; ++i) {
            SamplePtr sample = make_sample("08:15", route, "", first + i);
            if (writer->write(*sample, DDS_HANDLE_NIL) != DDS_RETCODE_OK) ++*failures;
        }
    };
    int failures_a = 0, failures_b = 0;
    std::thread a(write_all, "a", 0, &failures_a);
    std::thread b(write_all, "a much longer route of thread b", per_thread, &failures_b);
    a.join();
    b.join();
    EXPECT_EQ(failures_a + failures_b, 0);

    const std::vector<Received> got = take_until(reader, 2 * per_thread, 30s);
    ASSERT_EQ(got.size(), (std::size_t)(2 * per_thread));
    std::set<DDS_Long> stops;
    for (const Received &r : got) {
        stops.insert(r.stop);
        EXPECT_EQ(r.route, r.stop < per_thread ? "a" : "a much longer route of thread b");
        EXPECT_EQ(r.timestamp, "08:15");
    }
    EXPECT_EQ(stops.size(), (std::size_t)(2 * per_thread));
}

} // namespace
} // namespace vt_test
