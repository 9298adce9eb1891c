// Two threads writing through one writer: every sample of both arrives
// once, whole. Run under ThreadSanitizer too, which sees any state that the
// write path shares between the threads without a lock.
#include <set>

#include "WreckCodec.h"
#include "dds_test_support.h"

namespace vt::test {
namespace {

using namespace std::chrono_literals;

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

// What each write asks first: the exact size of its sample, against the
// writer's endpoint data. Sizing in two threads at once gives each its own
// answer and shares nothing that one of them writes.
TEST(ConcurrentSizes, OneWritersEndpointDataSizesSamplesInTwoThreads)
{
    PRESTypePluginParticipantInfo participant_info{0};
    PRESTypePluginParticipantData participant =
        WreckCodec_on_participant_attached(nullptr, &participant_info, TRUE, nullptr, nullptr);
    ASSERT_NE(participant, nullptr);
    PRESTypePluginEndpointInfo writer_info{PRES_TYPEPLUGIN_ENDPOINT_WRITER};
    PRESTypePluginEndpointData endpoint = WreckCodec_on_endpoint_attached(participant, &writer_info, TRUE, nullptr);
    ASSERT_NE(endpoint, nullptr);
    SamplePtr example = example_sample();
    SamplePtr longer = make_sample("08:15:00", "a longer route", "bus 7", 9);
    const unsigned int example_size = WreckCodec_get_serialized_sample_size(endpoint, TRUE, 1, 0, example.get());
    const unsigned int longer_size = WreckCodec_get_serialized_sample_size(endpoint, TRUE, 1, 0, longer.get());
    EXPECT_EQ(example_size, 36u);
    auto size_all = [&](const Accident *sample, unsigned int expected, int *wrong) {
        for (int i = 0; i < 20000; ++i) {
            const RTIBool header = i % 2 ? TRUE : FALSE;
            const unsigned int size = WreckCodec_get_serialized_sample_size(endpoint, header, 1, 0, sample);
            if (size != (header ? expected : expected - 4)) ++*wrong;
        }
    };
    int wrong_a = 0, wrong_b = 0;
    std::thread a(size_all, example.get(), example_size, &wrong_a);
    std::thread b(size_all, longer.get(), longer_size, &wrong_b);
    a.join();
    b.join();
    EXPECT_EQ(wrong_a + wrong_b, 0);
    WreckCodec_on_endpoint_detached(endpoint);
    WreckCodec_on_participant_detached(participant);
}

} // namespace
} // namespace vt::test
