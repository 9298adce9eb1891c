// Bytes off the network are hostile until decoded: a raw writer of the
// test's own sends malformed payloads between good ones, and the typed
// reader delivers exactly the good ones, counts and logs the refused ones,
// and the process stays up.
#include <random>

#include "accident_example.h"
#include "dds_test_support.h"
#include "raw_endpoints.h"

namespace vt::test {
namespace {

using namespace std::chrono_literals;
using vt::raw::Bytes;

struct Hostile {
    const char *what;
    Bytes bytes;
};

// Builds nine payloads, all but the random and the large one made by altering or dropping the
// bytes of a valid encoding, so that each has one chosen defect.
std::vector<Hostile> hostile_payloads()
{
    std::vector<Hostile> list;
    Bytes bad_id = example_bytes();
    bad_id[1] = 0x04;   // identifier 4: no such encapsulation
    list.push_back({"identifier 4", bad_id});
    Bytes cut = example_bytes();
    // Twelve bytes are the 4-byte header, the 4-byte length and four characters of the timestamp,
    // so its announced length runs past the end.
    cut.resize(12);
    list.push_back({"cut inside the first string", cut});
    Bytes long_string = example_bytes();
    // Little-endian: 0x2C + 0x01 * 256 = 44 + 256 = 300.
    long_string[24] = 0x2C;   // vehicle's length 300: over the bound
    long_string[25] = 0x01;
    list.push_back({"string length 300", long_string});
    Bytes unterminated = example_bytes();
    unterminated[13] = 'X';   // timestamp's terminating zero
    list.push_back({"unterminated string", unterminated});
    list.push_back({"empty payload", Bytes()});
    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 random(20240611);
    for (int i = 0; i < 3; ++i) {
        // Sizes run from 8 to 207 bytes, so the noise is never too short for an encapsulation
        // header.
        Bytes noise(8 + random() % 200);
        for (auto &b : noise) b = (unsigned char)random();
        noise[0] = 0xA5;   // whatever follows, no identifier of 0 to 3
        list.push_back({"random bytes", noise});
    }
    Bytes big(10 * 1024, 0xEE);
    big[0] = 0x00, big[1] = 0x01, big[2] = 0x00, big[3] = 0x00;
    // 0x28 + 0x23 * 256 = 40 + 8960 = 9000. The string would fit in the 10240 bytes, so it is the
    // bound and not the end of the buffer that refuses it.
    big[4] = 0x28, big[5] = 0x23, big[6] = 0x00, big[7] = 0x00;   // a string of 9000 bytes
    list.push_back({"10 KiB with an oversized string", big});
    return list;
}

class HostileBytes : public LoopbackTest {};

TEST_F(HostileBytes, OnlyTheGoodSamplesArriveAndTheRefusedOnesAreCounted)
{
    AccidentParticipant receiving(103);
    vt::raw::RawWriter raw(103, kTopic, "Accident");
    AccidentDataReader *reader = receiving.reader();
    ASSERT_TRUE(reader && raw.ok());
    // Writing starts only once the reader is matched, so that the first samples are not lost.
    ASSERT_TRUE(raw.wait_for_readers(1, 10s));
    LogCapture log;

    const std::vector<Hostile> hostile = hostile_payloads();
    // The stop numbers written, in order. As each good sample has its own number, a lost, repeated
    // or reordered one shows in the comparison below.
    std::vector<DDS_Long> good;
    DDS_Long stop = 0;
    // A good sample goes before every hostile one, and the big-endian one follows the last, so
    // each refusal is shown not to hold up what comes after it.
    for (const Hostile &h : hostile) {
        ASSERT_TRUE(raw.write(example_bytes(stop))) << "good " << stop;
        good.push_back(stop++);
        ASSERT_TRUE(raw.write(h.bytes)) << h.what;
    }
    // A big-endian encoding of a good sample is good too.
    Bytes big_endian = example_cdr_be();
    // Big-endian puts the least significant byte last of the four, hence the offset of 3. The
    // value here is 9, after the nine good samples of the loop.
    big_endian[kExampleStopOffset + 3] = (unsigned char)stop;   // stopNumber's least significant byte
    ASSERT_TRUE(raw.write(big_endian));
    good.push_back(stop++);

    const std::vector<Received> got = take_until(reader, good.size());
    ASSERT_EQ(got.size(), good.size());
    for (std::size_t i = 0; i < good.size(); ++i)
        EXPECT_EQ(got[i], (Received{"08:15", "R7", "", good[i]})) << "sample " << i;

    DDS_SampleRejectedStatus status{};
    ASSERT_EQ(reader->get_sample_rejected_status(status), DDS_RETCODE_OK);
    EXPECT_EQ(status.total_count, (DDS_Long)hostile.size());
    // This is the first time the status is read, so the change equals the total.
    EXPECT_EQ(status.total_count_change, (DDS_Long)hostile.size());
    EXPECT_EQ(status.last_reason, DDS_REJECTED_BY_DECODE_FAILURE);
    EXPECT_TRUE(log.contains_text("ERROR: sample rejected: the type plug-in refused a payload of 10240 bytes"));
    // Each refusal says why.
    EXPECT_TRUE(log.contains_text("): encapsulation identifier is not one of 0 to 3"));
    EXPECT_TRUE(log.contains_text("): buffer shorter than the encapsulation header"));
    EXPECT_TRUE(log.contains_text("): string longer than its bound"));
    // Reading the status above reset the change, and no payload was refused since.
    ASSERT_EQ(reader->get_sample_rejected_status(status), DDS_RETCODE_OK);
    EXPECT_EQ(status.total_count_change, 0);
}

TEST_F(HostileBytes, ARefusedSampleThatReadsMeetAgainIsCountedOnce)
{
    AccidentParticipant receiving(104);
    vt::raw::RawWriter raw(104, kTopic, "Accident");
    AccidentDataReader *reader = receiving.reader();
    ASSERT_TRUE(reader && raw.ok());
    ASSERT_TRUE(raw.wait_for_readers(1, 10s));
    LogCapture log;
    // A complete 4-byte header with identifier 7: long enough to be examined, but refused for its
    // identifier.
    ASSERT_TRUE(raw.write(Bytes{0x00, 0x07, 0x00, 0x00}));
    ASSERT_TRUE(raw.write(example_bytes(1)));
    // Both samples must have reached the reader before the first pass, which reads without
    // waiting.
    ASSERT_TRUE(raw.wait_for_acknowledgments(10s));

    // Unlike take, read leaves the samples in the reader, so the second pass goes over the same
    // ones. Counting at each pass would give more than the 1 expected at the end.
    for (int pass = 0; pass < 2; ++pass) {
        AccidentSeq data;
        DDS_SampleInfoSeq infos;
        ASSERT_EQ(reader->read(data, infos, DDS_LENGTH_UNLIMITED, DDS_ANY_SAMPLE_STATE, DDS_ANY_VIEW_STATE,
                               DDS_ANY_INSTANCE_STATE),
                  DDS_RETCODE_OK);
        ASSERT_EQ(data.length(), 1);
        EXPECT_EQ(data[0].stopNumber, 1);
        // The loan goes back before the sequences leave scope and the next pass borrows again.
        ASSERT_EQ(reader->return_loan(data, infos), DDS_RETCODE_OK);
    }
    std::vector<Received> taken;
    // The take is a third pass over the reader's samples, and still yields only the good one.
    ASSERT_EQ(take_all(reader, taken), DDS_RETCODE_OK);
    ASSERT_EQ(taken.size(), 1u);
    DDS_SampleRejectedStatus status{};
    reader->get_sample_rejected_status(status);
    EXPECT_EQ(status.total_count, 1);
}

} // namespace
} // namespace vt::test
