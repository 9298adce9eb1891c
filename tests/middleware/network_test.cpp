// The project's loopback profile is what participants use, it lets 16
// participants of one domain on one host find each other, and samples
// cross processes with it.
#include "child_process.h"
#include "dds_test_support.h"
#include "raw_endpoints.h"

#include <sstream>

namespace vt::test {
namespace {

using namespace std::chrono_literals;

// Checks the network settings that participants get by default, then uses them: 16 participants in
// one process must all be reached by one writer, and samples must cross to and from a peer
// process. Each test has a domain number of its own, from 105 to 108, so its participants do not
// meet those of the other tests here. The writing tests wait for their matches before the first
// write.
class Network : public LoopbackTest {};

TEST_F(Network, ParticipantsUseLoopbackUnicastOnly)
{
    const vt::raw::ParticipantNetwork network = vt::raw::default_participant_network(105);
    EXPECT_FALSE(network.builtin_transports);
    // An empty list would let the loop below pass without checking anything, so it ends the test
    // here.
    ASSERT_FALSE(network.unicast.empty());
    // rfind with start position 0 can match only at the front of the string, which makes this a
    // prefix test: 0 when the locator begins with the loopback address, npos otherwise.
    for (const std::string &locator : network.unicast) EXPECT_EQ(locator.rfind("UDPv4:[127.0.0.1]:", 0), 0u) << locator;
    EXPECT_TRUE(network.multicast.empty());
    ASSERT_EQ(network.initial_peers.size(), 1u);
    EXPECT_EQ(network.initial_peers[0].rfind("UDPv4:[127.0.0.1]:", 0), 0u) << network.initial_peers[0];
}

TEST_F(Network, SixteenParticipantsOfOneDomainFindEachOther)
{
    std::vector<std::unique_ptr<AccidentParticipant>> participants;
    for (int i = 0; i < 16; ++i) participants.push_back(std::make_unique<AccidentParticipant>(106));
    AccidentDataWriter *writer = participants[0]->writer();
    ASSERT_TRUE(writer);
    std::vector<AccidentDataReader *> readers;
    for (int i = 1; i < 16; ++i) {
        readers.push_back(participants[i]->reader());
        ASSERT_TRUE(readers.back());
    }
    // Participant 0 writes and the other 15 each have one reader, so 15 matches mean that the
    // writer has found them all. Writing earlier could miss a reader that is not yet matched.
    ASSERT_TRUE(wait_matched(writer, 15, 30s));
    ASSERT_EQ(writer->write(*example_sample(), DDS_HANDLE_NIL), DDS_RETCODE_OK);
    for (std::size_t i = 0; i < readers.size(); ++i)
        EXPECT_EQ(take_until(readers[i], 1).size(), 1u) << "reader of participant " << i + 1;
}

TEST_F(Network, SamplesOfAnotherProcessArriveInOrder)
{
    AccidentParticipant receiving(107);
    // The reader exists before the peer starts, so it is there to be discovered when the peer
    // begins to publish.
    AccidentDataReader *reader = receiving.reader();
    ASSERT_TRUE(reader);
    ChildProcess peer(VT_ACCIDENT_PEER, {"publish", "107", "50"});
    ASSERT_TRUE(peer.started());
    const std::vector<Received> got = take_until(reader, 50, 20s);
    EXPECT_EQ(peer.wait_for_exit(20s), 0) << peer.err();
    ASSERT_EQ(got.size(), 50u);
    // The position in got must equal the stop number, so a swapped pair fails here even when all
    // 50 samples arrived.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(got[i], (Received{"", "peer route " + std::to_string(i), "", i}));
}

TEST_F(Network, AnotherProcessReceivesWhatThisOneWrites)
{
    AccidentParticipant sending(108);
    AccidentDataWriter *writer = sending.writer();
    ASSERT_TRUE(writer);
    ChildProcess peer(VT_ACCIDENT_PEER, {"subscribe", "108", "30"});
    ASSERT_TRUE(peer.started());
    ASSERT_TRUE(wait_matched(writer, 1, 20s));
    for (int i = 0; i < 30; ++i) {
        SamplePtr sample = make_sample("", ("to the peer " + std::to_string(i)).c_str(), "", i);
        ASSERT_EQ(writer->write(*sample, DDS_HANDLE_NIL), DDS_RETCODE_OK);
    }
    // The output is compared only after the peer has exited, when it can print nothing more. The
    // expected text is the ready line and then one line for each sample, the first being "to the
    // peer 0|0".
    ASSERT_EQ(peer.wait_for_exit(20s), 0) << peer.err();
    std::ostringstream expected;
    expected << "ready\n";
    for (int i = 0; i < 30; ++i) expected << "to the peer " << i << "|" << i << "\n";
    EXPECT_EQ(peer.out(), expected.str());
}

} // namespace
} // namespace vt::test
