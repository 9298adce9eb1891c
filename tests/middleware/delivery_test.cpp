// Samples written with the typed writer arrive, decoded by the plug-in, with
// equal contents and in order: across two participants of one process and
// as exactly the encoding's bytes on the wire.
#include "dds_test_support.h"
#include "raw_endpoints.h"

namespace vt::test {
namespace {

using namespace std::chrono_literals;

// Sends samples through real writers and readers and checks what comes out at the other end, as
// decoded members or as raw bytes. Each test has a domain id that no other test in this file uses,
// which keeps their traffic apart. All of them wait for the match before the first write, since a
// volatile reader may miss samples written earlier. The bulk tests then wait for acknowledgments,
// so that a single take can be held to an exact count.
class Delivery : public LoopbackTest {};

TEST_F(Delivery, TwoParticipantsOfOneProcessGetEqualSamplesInOrder)
{
    AccidentParticipant sending(100), receiving(100);
    AccidentDataWriter *writer = sending.writer();
    AccidentDataReader *reader = receiving.reader();
    ASSERT_TRUE(writer && reader);
    ASSERT_TRUE(wait_matched(writer, 1));

    std::vector<Received> sent;
    for (int i = 0; i < 20; ++i) {
        const std::string route = "this is a route " + std::to_string(i);
        // The vehicle grows by 12 characters a round, from empty at i = 0 to 19 * 12 = 228 letters
        // 't' at i = 19. That stays below the 255 characters make_sample copies.
        const std::string vehicle(i * 12, (char)('a' + i % 26));   // up to 228 characters
        SamplePtr sample = make_sample("12:00", route.c_str(), vehicle.c_str(), -i);
        ASSERT_EQ(writer->write(*sample, DDS_HANDLE_NIL), DDS_RETCODE_OK);
        sent.push_back({"12:00", route, vehicle, -i});
    }
    // Comparing whole vectors checks the count, the order and each member at once, including the
    // negative stop numbers.
    EXPECT_EQ(take_until(reader, sent.size()), sent);
}

TEST_F(Delivery, TheWireCarriesExactlyTheBytesOfTheEncoding)
{
    AccidentParticipant sending(101);
    // Reading raw bytes catches what a round trip cannot: an encoder and a decoder that share the
    // same mistake would still agree with each other.
    vt::raw::RawReader raw(101, kTopic, "Accident");
    AccidentDataWriter *writer = sending.writer();
    ASSERT_TRUE(writer && raw.ok());
    ASSERT_TRUE(wait_matched(writer, 1));
    ASSERT_EQ(writer->write(*example_sample(), DDS_HANDLE_NIL), DDS_RETCODE_OK);
    const std::vector<vt::raw::Bytes> got = raw.take(1, 10s);
    // Fatal, because got[0] below must not be read from an empty vector.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], example_bytes());
}

TEST_F(Delivery, TakeUnlimitedDeliversAHundredWaitingSamplesInOneCall)
{
    AccidentParticipant sending(102), receiving(102);
    AccidentDataWriter *writer = sending.writer();
    AccidentDataReader *reader = receiving.reader();
    ASSERT_TRUE(writer && reader);
    ASSERT_TRUE(wait_matched(writer, 1));
    for (int i = 0; i < 100; ++i) {
        SamplePtr sample = make_sample("t", "r", "v", i);
        ASSERT_EQ(writer->write(*sample, DDS_HANDLE_NIL), DDS_RETCODE_OK);
    }
    // Without this wait the single take below could run before all hundred samples have arrived
    // and return fewer.
    ASSERT_EQ(writer->wait_for_acknowledgments(DDS_Duration_t{10, 0}), DDS_RETCODE_OK);

    AccidentSeq data;
    DDS_SampleInfoSeq infos;
    ASSERT_EQ(reader->take(data, infos, DDS_LENGTH_UNLIMITED, DDS_ANY_SAMPLE_STATE, DDS_ANY_VIEW_STATE,
                           DDS_ANY_INSTANCE_STATE),
              DDS_RETCODE_OK);
    ASSERT_EQ(data.length(), 100);
    ASSERT_EQ(infos.length(), 100);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(data[i].stopNumber, i);
        EXPECT_TRUE(infos[i].valid_data);
    }
    EXPECT_EQ(reader->return_loan(data, infos), DDS_RETCODE_OK);
    // The first take removed the samples, so nothing is left. The sequences can be used again
    // because their loan has been returned.
    EXPECT_EQ(reader->take(data, infos, DDS_LENGTH_UNLIMITED, DDS_ANY_SAMPLE_STATE, DDS_ANY_VIEW_STATE,
                           DDS_ANY_INSTANCE_STATE),
              DDS_RETCODE_NO_DATA);
}

TEST_F(Delivery, TakeUnlimitedDeliversMoreThanOneFastDdsReadHandsOut)
{
    AccidentParticipant p(160);
    AccidentDataWriter *writer = p.writer();
    AccidentDataReader *reader = p.reader();
    ASSERT_TRUE(writer && reader && wait_matched(writer, 1));
    // 4500 - 4096 leaves 404 samples, so the one call has to join the results of at least two Fast
    // DDS reads.
    const int total = 4500;   // above the 4096 of one Fast DDS read
    SamplePtr sample = make_sample("t", "r", "v", 0);
    for (int i = 0; i < total; ++i) {
        // One sample object is changed and written again each time, so the check below also shows
        // that each write kept the value it had at the call.
        sample->stopNumber = i;
        ASSERT_EQ(writer->write(*sample, DDS_HANDLE_NIL), DDS_RETCODE_OK);
    }
    ASSERT_EQ(writer->wait_for_acknowledgments(DDS_Duration_t{20, 0}), DDS_RETCODE_OK);
    AccidentSeq data;
    DDS_SampleInfoSeq infos;
    ASSERT_EQ(reader->take(data, infos, DDS_LENGTH_UNLIMITED, DDS_ANY_SAMPLE_STATE, DDS_ANY_VIEW_STATE,
                           DDS_ANY_INSTANCE_STATE),
              DDS_RETCODE_OK);
    ASSERT_EQ(data.length(), total);
    // ASSERT stops at the first mismatch instead of reporting thousands.
    for (int i = 0; i < total; ++i) ASSERT_EQ(data[i].stopNumber, i);
    EXPECT_EQ(reader->return_loan(data, infos), DDS_RETCODE_OK);
}

// The whole life of the entities, several times over: what the sanitizer
// and valgrind runs check for leaks and bad accesses.
TEST_F(Delivery, CreateWriteTakeDeleteCyclesLeaveNothingBehind)
{
    for (int cycle = 0; cycle < 3; ++cycle) {
        // The participant lives for one pass of the loop, so its destructor has deleted everything
        // before the next cycle opens the same domain.
        AccidentParticipant p(119);
        AccidentDataWriter *writer = p.writer();
        AccidentDataReader *reader = p.reader();
        ASSERT_TRUE(writer && reader && wait_matched(writer, 1));
        for (int i = 0; i < 10; ++i) ASSERT_EQ(writer->write(*example_sample(), DDS_HANDLE_NIL), DDS_RETCODE_OK);
        EXPECT_EQ(take_until(reader, 10).size(), 10u);
        // These sequences bring room for four elements of their own, so take copies into them
        // instead of lending, and no return_loan follows.
        AccidentSeq copies(4);
        DDS_SampleInfoSeq infos(4);
        ASSERT_EQ(writer->write(*example_sample(), DDS_HANDLE_NIL), DDS_RETCODE_OK);
        // The sample may still be on its way when write returns, so take is repeated until it
        // succeeds. The first ten are already gone, which leaves exactly one.
        ASSERT_TRUE(wait_until([&] {
            return reader->take(copies, infos, DDS_LENGTH_UNLIMITED, DDS_ANY_SAMPLE_STATE, DDS_ANY_VIEW_STATE,
                                DDS_ANY_INSTANCE_STATE) == DDS_RETCODE_OK;
        }));
        EXPECT_EQ(copies.length(), 1);
    }
}

} // namespace
} // namespace vt::test
