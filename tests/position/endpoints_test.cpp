// Position samples through PositionDataWriter and PositionDataReader between
// two participants on loopback, by loan and by copy; narrow between the
// Position and Accident endpoints; the statics of PositionTypeSupport;
// createI of NULL for the typed endpoints of both records.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "PositionTypeSupport.h"
#include "dds_test_support.h"
#include "position_sample.h"

namespace {

using vt::record_test::Bytes;
using vt::test::LogCapture;

// Domains 140-159 belong to these tests (tests/DOMAINS.md).
enum : DDS_DomainId_t { kLoanDomain = 140, kCopyDomain = 141, kNarrowDomain = 142, kStaticsDomain = 143 };
// And domain 58 of the range 40-59.
enum : DDS_DomainId_t { kConditionDomain = 58 };

// Both sides of a PositionLink create their topic under this one name. A writer and a reader match
// only if topic name and type name agree, so two different names here would leave open() waiting
// for a match that never comes.
const char *const kTopic = "PT/POS";

// One participant with Position registered under `type_name`, its topic, a
// publisher and a subscriber; everything goes with it.
struct PositionParticipant {
    // All four pointers stay null if the participant cannot be created, so a test checks topic
    // before it uses the rest.
    DDSDomainParticipant *participant = nullptr;
    DDSPublisher *publisher = nullptr;
    DDSSubscriber *subscriber = nullptr;
    DDSTopic *topic = nullptr;

    PositionParticipant(DDS_DomainId_t domain, const char *type_name)
    {
        participant = DDSDomainParticipantFactory::get_instance()->create_participant(
            domain, DDS_PARTICIPANT_QOS_DEFAULT, nullptr, DDS_STATUS_MASK_NONE);
        if (!participant) return;
        // Registration comes before create_topic, which looks the type up by this name. The check
        // is an EXPECT because a constructor cannot use the ASSERT macros, which return from the
        // function.
        EXPECT_EQ(DDS_RETCODE_OK, PositionTypeSupport::register_type(participant, type_name));
        topic = participant->create_topic(kTopic, type_name, DDS_TOPIC_QOS_DEFAULT, nullptr, DDS_STATUS_MASK_NONE);
        publisher = participant->create_publisher(DDS_PUBLISHER_QOS_DEFAULT, nullptr, DDS_STATUS_MASK_NONE);
        subscriber = participant->create_subscriber(DDS_SUBSCRIBER_QOS_DEFAULT, nullptr, DDS_STATUS_MASK_NONE);
    }
    ~PositionParticipant()
    {
        if (!participant) return;
        // The factory refuses to delete a participant that still has entities, so they go first.
        // That step in turn fails while a sample loan is out, so a test that forgets return_loan
        // fails here as well.
        EXPECT_EQ(DDS_RETCODE_OK, participant->delete_contained_entities());
        EXPECT_EQ(DDS_RETCODE_OK, DDSDomainParticipantFactory::get_instance()->delete_participant(participant));
    }
    // A copy would delete the same participant a second time in its destructor.
    PositionParticipant(const PositionParticipant &) = delete;
    PositionParticipant &operator=(const PositionParticipant &) = delete;

    // Reliable and keeping every sample, so that a burst arrives whole.
    DDSDataWriter *writer(DDSTopic *on)
    {
        // The topic is a parameter, not the member, so that the narrow test can make Accident
        // endpoints on this same publisher and subscriber.
        return publisher->create_datawriter(on, vt::test::reliable_writer_qos(), nullptr, DDS_STATUS_MASK_NONE);
    }
    DDSDataReader *reader(DDSTopic *on)
    {
        return subscriber->create_datareader(on, vt::test::reliable_reader_qos(), nullptr, DDS_STATUS_MASK_NONE);
    }
};

// Sample i of a burst: every member differs from sample to sample.
void fill_sample(Position &p, int i)
{
    // The strings are printed in place, up to 256 bytes with the final zero, so p must arrive with
    // its string buffers allocated. For i = 3 the sample is "08:03:00", "route 3", "BUS-43", 3,
    // 13, 87, "heavy", 78.
    std::snprintf(p.timestamp, 256, "08:%02d:00", i);
    std::snprintf(p.route, 256, "route %d", i);
    std::snprintf(p.vehicle, 256, "BUS-%d", 40 + i);
    p.stopNumber = i;
    p.numStops = 10 + i;
    p.timeBetweenStops = 90 - i;
    std::snprintf(p.trafficConditions, 256, "%s", i % 2 ? "heavy" : "light");
    p.fillInRatio = 75 + i;
}

// A writer on one participant and a reader on another, matched.
struct PositionLink : vt::test::LoopbackTest {
    static constexpr int kSamples = 5;
    // The participants own the endpoints: writer and reader below are plain pointers that become
    // invalid when these two are destroyed, and are not deleted on their own.
    std::unique_ptr<PositionParticipant> pub_side, sub_side;
    PositionDataWriter *writer = nullptr;
    PositionDataReader *reader = nullptr;

    // A failed ASSERT leaves this function but not the test that called it, so callers check
    // HasFatalFailure() before they use writer or reader.
    void open(DDS_DomainId_t domain)
    {
        pub_side = std::make_unique<PositionParticipant>(domain, PositionTypeSupport::get_type_name());
        sub_side = std::make_unique<PositionParticipant>(domain, PositionTypeSupport::get_type_name());
        ASSERT_NE(pub_side->topic, nullptr);
        ASSERT_NE(sub_side->topic, nullptr);
        // narrow gives null for a null endpoint, so the two checks below catch a failed creation
        // as well as a wrong type.
        writer = PositionDataWriter::narrow(pub_side->writer(pub_side->topic));
        reader = PositionDataReader::narrow(sub_side->reader(sub_side->topic));
        ASSERT_NE(writer, nullptr);
        ASSERT_NE(reader, nullptr);
        // The two sides discover each other independently, so both are waited for. Without a
        // matched reader, wait_for_acknowledgments in write_burst would have nothing to wait for
        // and would prove nothing about arrival.
        ASSERT_TRUE(vt::test::wait_matched(writer, 1) && vt::test::wait_matched(reader, 1))
            << "the writer and the reader never matched";
    }

    // Writes the burst; each sample stays as the caller made it.
    void write_burst()
    {
        for (int i = 0; i < kSamples; ++i) {
            Position *p = PositionTypeSupport::create_data(DDS_TYPE_ALLOCATION_PARAMS_DEFAULT);
            ASSERT_NE(p, nullptr);
            fill_sample(*p, i);
            // The copy is made before the write, so that a write that altered the caller's sample
            // would show in the comparison after it.
            OwnedPosition before;
            ASSERT_TRUE(Position_copy(&before.p, p));
            EXPECT_EQ(DDS_RETCODE_OK, writer->write(*p, DDS_HANDLE_NIL));
            expect_same_position(before.p, *p);
            // The sample is freed before the reader looks at the burst, so what arrives cannot
            // depend on this memory still being there.
            EXPECT_EQ(DDS_RETCODE_OK, PositionTypeSupport::delete_data(p, DDS_TYPE_DEALLOCATION_PARAMS_DEFAULT));
        }
        // Reliable: once acknowledged, the whole burst is in the reader.
        ASSERT_EQ(DDS_RETCODE_OK, writer->wait_for_acknowledgments(DDS_Duration_t{20, 0}));
    }

    void expect_burst(const PositionSeq &data, const DDS_SampleInfoSeq &infos)
    {
        // The lengths are asserted first, so that a short sequence ends the check here and is not
        // indexed past its end.
        ASSERT_EQ(data.length(), kSamples);
        ASSERT_EQ(infos.length(), kSamples);
        for (int i = 0; i < kSamples; ++i) {
            SCOPED_TRACE(testing::Message() << "sample " << i);
            EXPECT_TRUE(infos[i].valid_data);
            OwnedPosition want;
            fill_sample(want.p, i);
            // The expected sample is rebuilt from its index, so this checks the order of arrival
            // as well as the contents.
            expect_same_position(want.p, data[i]);
        }
    }

    // data holds samples first .. first + count - 1 of the burst, complete.
    void expect_samples(const PositionSeq &data, const DDS_SampleInfoSeq &infos, int first, int count)
    {
        ASSERT_EQ(data.length(), count);
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(testing::Message() << "sample " << first + i);
            OwnedPosition want;
            // Position i in data is matched with sample first + i. With first = 2 and count = 3,
            // data[0] must be "BUS-42" and data[2] "BUS-44".
            fill_sample(want.p, first + i);
            expect_same_position(want.p, data[i]);
            EXPECT_TRUE(infos[i].valid_data);
        }
    }

    // The masks accept samples in any state, so this also removes samples that an earlier read has
    // left in the reader.
    DDS_ReturnCode_t take(PositionSeq &data, DDS_SampleInfoSeq &infos, DDS_Long max_samples)
    {
        return reader->take(data, infos, max_samples, DDS_ANY_SAMPLE_STATE, DDS_ANY_VIEW_STATE,
                            DDS_ANY_INSTANCE_STATE);
    }
};

} // namespace

TEST_F(PositionLink, TakeLendsTheSamplesAndReturnLoanGivesThemBack)
{
    open(kLoanDomain);
    if (HasFatalFailure()) return;
    write_burst();
    if (HasFatalFailure()) return;

    // Both sequences start with maximum 0, which asks take for a loan; one made with room, as in
    // the copy test, gets copies.
    PositionSeq data;
    DDS_SampleInfoSeq infos;
    ASSERT_EQ(DDS_RETCODE_OK, take(data, infos, DDS_LENGTH_UNLIMITED));
    EXPECT_FALSE(data.has_ownership());
    // The maximum of a lent sequence is the number of samples lent, here 5, not some larger
    // capacity.
    EXPECT_EQ(data.maximum(), kSamples);
    expect_burst(data, infos);
    // The loan must go back before the fixture is torn down, and both sequences are given
    // together, as they were lent together.
    ASSERT_EQ(DDS_RETCODE_OK, reader->return_loan(data, infos));
    // After the return the sequence is as it was when made: owning, with maximum 0 and length 0.
    // That is why it can be passed to take again below.
    EXPECT_TRUE(data.has_ownership());
    EXPECT_EQ(data.maximum(), 0);
    EXPECT_EQ(data.length(), 0);

    // Everything was taken.
    EXPECT_EQ(DDS_RETCODE_NO_DATA, take(data, infos, DDS_LENGTH_UNLIMITED));
    EXPECT_EQ(data.length(), 0);
}

// Under a condition the copies step through the PositionSeq by its own
// element size, as plain reads do.
TEST_F(PositionLink, ConditionReadsCopyCompleteSamplesOfTheConditionsMasks)
{
    open(kConditionDomain);
    if (HasFatalFailure()) return;
    write_burst();
    if (HasFatalFailure()) return;

    // This read is limited to 2 and leaves its samples in the reader, now marked as read. Samples
    // 0 and 1 therefore fall outside the condition below, and 2, 3 and 4 stay inside it.
    PositionSeq first(2);
    DDS_SampleInfoSeq first_infos(2);
    ASSERT_EQ(DDS_RETCODE_OK, reader->read(first, first_infos, 2, DDS_ANY_SAMPLE_STATE, DDS_ANY_VIEW_STATE,
                                           DDS_ANY_INSTANCE_STATE));
    DDSReadCondition *unread =
        reader->create_readcondition(DDS_NOT_READ_SAMPLE_STATE, DDS_ANY_VIEW_STATE, DDS_ANY_INSTANCE_STATE);
    ASSERT_NE(unread, nullptr);
    // Room for 6 where 3 samples will match: the sequence owns a buffer, so the samples are copied
    // into it, and the length must come from the matches and not from the room.
    PositionSeq data(kSamples + 1);
    DDS_SampleInfoSeq infos(kSamples + 1);
    ASSERT_EQ(DDS_RETCODE_OK, reader->take_w_condition(data, infos, DDS_LENGTH_UNLIMITED, unread));
    expect_samples(data, infos, 2, kSamples - 2);
    // Samples 0 and 1 are still in the reader, but in the read state. NO_DATA here shows that the
    // condition's masks decide, not whether the reader is empty.
    EXPECT_EQ(DDS_RETCODE_NO_DATA, reader->take_w_condition(data, infos, DDS_LENGTH_UNLIMITED, unread));
    // A condition belongs to the reader that created it and is deleted through that same reader.
    EXPECT_EQ(DDS_RETCODE_OK, reader->delete_readcondition(unread));
}

TEST_F(PositionLink, TakeCopiesCompleteSamplesIntoASequenceWithRoom)
{
    open(kCopyDomain);
    if (HasFatalFailure()) return;

    // Nothing yet: NO_DATA, the length set to 0, the owned buffer kept.
    PositionSeq data(kSamples + 2);
    DDS_SampleInfoSeq infos(kSamples + 2);
    // The lengths start at 1, so that the reset to 0 by a take that finds nothing can be seen.
    ASSERT_TRUE(data.length(1));
    ASSERT_TRUE(infos.length(1));
    // The address is kept to show that neither the empty take nor the later copying take replaces
    // the buffer.
    Position *const buffer = data.get_contiguous_bufferI();
    EXPECT_EQ(DDS_RETCODE_NO_DATA, take(data, infos, kSamples + 2));
    EXPECT_EQ(data.length(), 0);
    EXPECT_EQ(data.maximum(), kSamples + 2);
    EXPECT_EQ(data.get_contiguous_bufferI(), buffer);

    write_burst();
    if (HasFatalFailure()) return;

    // At most max_samples are copied; the rest stay for the next take.
    PositionSeq first(2);
    DDS_SampleInfoSeq first_infos(2);
    // Two of the five samples are taken, which leaves 2, 3 and 4 for the larger sequence.
    ASSERT_EQ(DDS_RETCODE_OK, take(first, first_infos, 2));
    ASSERT_EQ(first.length(), 2);
    EXPECT_TRUE(first.has_ownership());
    for (int i = 0; i < 2; ++i) {
        OwnedPosition want;
        fill_sample(want.p, i);
        expect_same_position(want.p, first[i]);
    }

    // Up to 7 are asked for and 3 remain, so the length becomes 3 and data[0] is sample 2.
    ASSERT_EQ(DDS_RETCODE_OK, take(data, infos, kSamples + 2));
    EXPECT_TRUE(data.has_ownership());
    EXPECT_EQ(data.get_contiguous_bufferI(), buffer);
    expect_samples(data, infos, 2, kSamples - 2);
}

using PositionNarrow = vt::test::LoopbackTest;

// narrow is shown to go by the type of the endpoint object: the unusual registered name does not
// make it refuse, while an endpoint of the other record is refused in both directions.
TEST_F(PositionNarrow, RefusesNullAndAccidentEndpointsAndAcceptsAnyRegisteredName)
{
    // Position registered under a name of its own, Accident beside it.
    PositionParticipant side(kNarrowDomain, "PositionUnderAnotherName");
    ASSERT_NE(side.topic, nullptr);
    // Both types live on one participant, so the endpoints differ in their record type and not in
    // where they were made.
    ASSERT_EQ(DDS_RETCODE_OK, AccidentTypeSupport::register_type(side.participant, "Accident"));
    DDSTopic *accident_topic = side.participant->create_topic("PT/ACC", "Accident", DDS_TOPIC_QOS_DEFAULT, nullptr,
                                                              DDS_STATUS_MASK_NONE);
    ASSERT_NE(accident_topic, nullptr);

    DDSDataWriter *position_writer = side.writer(side.topic);
    DDSDataReader *position_reader = side.reader(side.topic);
    DDSDataWriter *accident_writer = side.writer(accident_topic);
    DDSDataReader *accident_reader = side.reader(accident_topic);
    // A null endpoint would also be refused, but with the "null" message in place of "wrong type",
    // so all four must exist before the cases run.
    ASSERT_TRUE(position_writer && position_reader && accident_writer && accident_reader);

    // The middleware hands out the typed objects; narrow gives them back.
    EXPECT_EQ(PositionDataWriter::narrow(position_writer), position_writer);
    EXPECT_EQ(PositionDataReader::narrow(position_reader), position_reader);

    struct Case {
        const char *what;
        bool refused;
        const char *expected_log;
    };
    // The capture starts after the accepted calls above and before the array below, whose
    // initializers make the refused calls.
    LogCapture log;
    // The narrow calls run while this array is being initialized, and a braced list is evaluated
    // from left to right. Entry i of the log therefore belongs to case i, and a new case must log
    // exactly one message to keep them in step.
    const Case cases[] = {
        {"Position writer of NULL", PositionDataWriter::narrow(nullptr) == nullptr,
         "TDataWriter::narrow|ERROR: Bad parameter: null writer\n"},
        {"Position reader of NULL", PositionDataReader::narrow(nullptr) == nullptr,
         "TDataReader::narrow|ERROR: Bad parameter: null reader\n"},
        {"Position writer of an Accident writer", PositionDataWriter::narrow(accident_writer) == nullptr,
         "TDataWriter::narrow|ERROR: Bad parameter: wrong type writer\n"},
        {"Position reader of an Accident reader", PositionDataReader::narrow(accident_reader) == nullptr,
         "TDataReader::narrow|ERROR: Bad parameter: wrong type reader\n"},
        {"Accident writer of a Position writer", AccidentDataWriter::narrow(position_writer) == nullptr,
         "TDataWriter::narrow|ERROR: Bad parameter: wrong type writer\n"},
        {"Accident reader of a Position reader", AccidentDataReader::narrow(position_reader) == nullptr,
         "TDataReader::narrow|ERROR: Bad parameter: wrong type reader\n"},
    };
    const std::vector<LogCapture::Entry> entries = log.entries();
    // One message per case, no more and no fewer; the loop indexes both lists with the same i and
    // relies on this.
    ASSERT_EQ(entries.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_TRUE(cases[i].refused) << cases[i].what;
        EXPECT_EQ(entries[i].context + "|" + entries[i].text, cases[i].expected_log) << cases[i].what;
    }
}

using PositionTypeSupportStatics = vt::test::LoopbackTest;

TEST_F(PositionTypeSupportStatics, ForwardToThePositionFunctions)
{
    // EXPECT_EQ on C strings compares addresses, so this asks for the very same string, not merely
    // equal text.
    EXPECT_EQ(PositionTypeSupport::get_type_name(), PositionTYPENAME);
    EXPECT_EQ(PositionTypeSupport::get_typecode(), Position_get_typecode());

    {
        LogCapture log;
        EXPECT_EQ(DDS_RETCODE_BAD_PARAMETER, PositionTypeSupport::register_type(nullptr, "Position"));
        EXPECT_EQ(DDS_RETCODE_BAD_PARAMETER, PositionTypeSupport::unregister_type(nullptr, "Position"));
        EXPECT_TRUE(log.contains("TTypeSupport::register_type", "ERROR: Bad parameter: participant\n"));
        EXPECT_TRUE(log.contains("TTypeSupport::unregister_type", "ERROR: Bad parameter: participant\n"));
    }

    // Registered twice, then unregistered.
    DDSDomainParticipant *participant = DDSDomainParticipantFactory::get_instance()->create_participant(
        kStaticsDomain, DDS_PARTICIPANT_QOS_DEFAULT, nullptr, DDS_STATUS_MASK_NONE);
    ASSERT_NE(participant, nullptr);
    EXPECT_EQ(DDS_RETCODE_OK, PositionTypeSupport::register_type(participant, "Position"));
    EXPECT_EQ(DDS_RETCODE_OK, PositionTypeSupport::register_type(participant, "Position"));
    EXPECT_TRUE(participant->is_type_registered("Position"));
    // One unregister undoes both registrations: the name is gone afterwards, so registrations are
    // not counted.
    EXPECT_EQ(DDS_RETCODE_OK, PositionTypeSupport::unregister_type(participant, "Position"));
    EXPECT_FALSE(participant->is_type_registered("Position"));
    // The participant has a type but no topics or endpoints, so it can be deleted without
    // delete_contained_entities.
    EXPECT_EQ(DDS_RETCODE_OK, DDSDomainParticipantFactory::get_instance()->delete_participant(participant));

    // Samples, their copy and their CDR buffer.
    ExamplePosition example;
    Position *p = PositionTypeSupport::create_data_ex(DDS_BOOLEAN_TRUE);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(DDS_RETCODE_OK, PositionTypeSupport::copy_data(p, &example.p));
    expect_same_position(example.p, *p);
    // The pointer is kept aside while the member is null. It must be put back before the example
    // is serialized below, and so that its buffer is not lost.
    char *tc = example.p.trafficConditions;
    example.p.trafficConditions = nullptr;
    // A null string in the source makes the copy fail and report it, rather than be taken as an
    // empty string.
    EXPECT_EQ(DDS_RETCODE_ERROR, PositionTypeSupport::copy_data(p, &example.p));
    example.p.trafficConditions = tc;

    // 68 bytes is exactly the size of the encoded example. The buffer starts zeroed because the
    // alignment gaps, such as bytes 17 to 19 after the timestamp, are part of the comparison with
    // kExampleLE.
    char buffer[68] = {};  // gaps are left as they are
    unsigned int length = sizeof buffer;
    ASSERT_EQ(DDS_RETCODE_OK, PositionTypeSupport::serialize_data_to_cdr_buffer(buffer, length, &example.p));
    EXPECT_EQ(Bytes(buffer, buffer + length), kExampleLE);
    // One byte too few: fillInRatio occupies bytes 64 to 67 and no longer fits, so the call must
    // fail.
    length = 67;
    EXPECT_EQ(DDS_RETCODE_ERROR, PositionTypeSupport::serialize_data_to_cdr_buffer(buffer, length, &example.p));
    // The refused attempt encoded the same example, so the buffer still holds the full encoding.
    // The size is written out because length was set to 67.
    EXPECT_EQ(DDS_RETCODE_OK, PositionTypeSupport::deserialize_data_from_cdr_buffer(p, buffer, 68));
    expect_same_position(example.p, *p);

    const DDS_PrintFormatProperty json{DDS_JSON_PRINT_FORMAT, DDS_BOOLEAN_FALSE, DDS_BOOLEAN_FALSE, DDS_BOOLEAN_FALSE};
    char text[4];
    // The size goes in as the room in text, 4 bytes, and comes back larger when the text does not
    // fit, which tells the caller that more is needed.
    DDS_UnsignedLong size = sizeof text;
    EXPECT_EQ(DDS_RETCODE_OUT_OF_RESOURCES, PositionTypeSupport::data_to_string(p, text, size, json));
    EXPECT_GT(size, sizeof text);
    // The flag matches the one given to create_data_ex, so that what was allocated with the sample
    // is freed with it.
    EXPECT_EQ(DDS_RETCODE_OK, PositionTypeSupport::delete_data_ex(p, DDS_BOOLEAN_TRUE));
}

// createI with no endpoint to wrap, for the typed writer and reader of both
// records: it gives an object that destroyI deletes.
template <class Typed>
class NullWrap : public testing::Test {};
using TypedEndpoints = testing::Types<AccidentDataWriter, AccidentDataReader, PositionDataWriter, PositionDataReader>;
// The test below is built once for each of the four types, with TypeParam standing for the type.
// No participant is involved, so a plain fixture is enough.
TYPED_TEST_SUITE(NullWrap, TypedEndpoints);

TYPED_TEST(NullWrap, CreateOfNullGivesAnObjectThatDestroyDeletes)
{
    TypeParam *typed = TypeParam::createI(nullptr);
    ASSERT_NE(typed, nullptr);
    // The object wraps no endpoint, so nothing is called on it before it is destroyed.
    EXPECT_EQ(TypeParam::destroyI(typed), DDS_RETCODE_OK);
}
