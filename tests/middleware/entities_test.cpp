// The entity graph: the domain ids the factory accepts, a participant that
// owns everything made from it, deletions refused while something depends
// on the entity, QoS records that map onto Fast DDS and back.
#include <climits>

#include "dds_test_support.h"

namespace vt::test {
namespace {

// Exercises the rules for creating, deleting and configuring entities, mostly by making calls that
// must be refused and checking the return code or the null result. Where a refusal must do no
// harm, the test goes on to use or delete the same entity successfully. Each test that opens a
// participant uses a domain id of its own within this file. Where errors are provoked on purpose,
// a LogCapture usually collects the messages they log.
class Entities : public LoopbackTest {};

TEST_F(Entities, DomainIdsOutsideZeroTo232AreRefused)
{
    DDSDomainParticipantFactory *factory = DDSDomainParticipantFactory::get_instance();
    // -1 and 233 are the nearest values outside the range, and the INT limits are the extremes.
    // With the default RTPS port mapping, domain 232 gives port 7400 + 250 * 232 = 65400, while
    // 233 would give 65650, above the highest port 65535.
    for (DDS_DomainId_t domain : {-1, 233, 1000, INT_MIN, INT_MAX}) {
        // A fresh capture for each value, so that a message logged for an earlier domain cannot
        // satisfy the check.
        LogCapture log;
        EXPECT_EQ(factory->create_participant(domain, DDS_PARTICIPANT_QOS_DEFAULT, nullptr, 0), nullptr) << domain;
        EXPECT_TRUE(log.contains("DDSDomainParticipantFactory::create_participant",
                                 "ERROR: Bad parameter: domain_id\n"))
            << domain;
    }
    DDSDomainParticipant *last = factory->create_participant(232, DDS_PARTICIPANT_QOS_DEFAULT, nullptr, 0);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->get_domain_id(), 232);
    EXPECT_EQ(factory->delete_participant(last), DDS_RETCODE_OK);
}

TEST_F(Entities, AParticipantIsDeletedOnlyOnceItHoldsNothing)
{
    DDSDomainParticipantFactory *factory = DDSDomainParticipantFactory::get_instance();
    LogCapture log;
    // Held by pointer because the test deletes the DDS participant by hand and only then destroys
    // the helper.
    auto *p = new AccidentParticipant(109);
    // The writer and the reader give the publisher, the subscriber and the topic something that
    // depends on them, which the refusals below need.
    ASSERT_TRUE(p->writer() && p->reader());
    DDSDomainParticipant *participant = p->participant;

    // Each call is refused for a dependent of its own: the participant holds entities, the
    // publisher a writer, the subscriber a reader, the topic is in use by both, and the type is in
    // use by the topic. These checks come before delete_contained_entities, which ends the life of
    // the objects p still points to.
    EXPECT_EQ(factory->delete_participant(participant), DDS_RETCODE_PRECONDITION_NOT_MET);
    EXPECT_EQ(participant->delete_publisher(p->publisher), DDS_RETCODE_PRECONDITION_NOT_MET);
    EXPECT_EQ(participant->delete_subscriber(p->subscriber), DDS_RETCODE_PRECONDITION_NOT_MET);
    EXPECT_EQ(participant->delete_topic(p->topic), DDS_RETCODE_PRECONDITION_NOT_MET);
    EXPECT_EQ(participant->unregister_type("Accident"), DDS_RETCODE_PRECONDITION_NOT_MET);

    EXPECT_EQ(participant->delete_contained_entities(), DDS_RETCODE_OK);
    EXPECT_TRUE(participant->is_type_registered("Accident"));   // registrations stay
    EXPECT_EQ(factory->delete_participant(participant), DDS_RETCODE_OK);
    // The pointer is stale by now. The factory is expected to answer as it does for null: not a
    // participant it knows.
    EXPECT_EQ(factory->delete_participant(participant), DDS_RETCODE_BAD_PARAMETER);
    EXPECT_EQ(factory->delete_participant(nullptr), DDS_RETCODE_BAD_PARAMETER);
    // Makes the destructor skip its own deletions, which would otherwise run on the deleted
    // participant.
    p->participant = nullptr;
    delete p;
}

TEST_F(Entities, EntitiesOfAnotherOwnerAreRefused)
{
    LogCapture log;
    // Both participants share the domain, the topic name and the type, so ownership is the only
    // thing that can cause the refusals.
    AccidentParticipant one(110), other(110);
    DDSDataReader *reader = other.subscriber->create_datareader(other.topic, DDS_DATAREADER_QOS_DEFAULT, nullptr, 0);
    DDSDataWriter *writer = other.publisher->create_datawriter(other.topic, DDS_DATAWRITER_QOS_DEFAULT, nullptr, 0);
    ASSERT_TRUE(reader && writer);
    EXPECT_EQ(one.subscriber->delete_datareader(reader), DDS_RETCODE_BAD_PARAMETER);
    EXPECT_EQ(one.publisher->delete_datawriter(writer), DDS_RETCODE_BAD_PARAMETER);
    EXPECT_EQ(one.subscriber->delete_datareader(nullptr), DDS_RETCODE_BAD_PARAMETER);
    EXPECT_EQ(one.participant->delete_topic(other.topic), DDS_RETCODE_BAD_PARAMETER);
    // A topic belongs to the participant that created it, and endpoints of another participant
    // cannot use it even if the names match.
    EXPECT_EQ(one.subscriber->create_datareader(other.topic, DDS_DATAREADER_QOS_DEFAULT, nullptr, 0), nullptr);
    EXPECT_EQ(one.publisher->create_datawriter(other.topic, DDS_DATAWRITER_QOS_DEFAULT, nullptr, 0), nullptr);
    EXPECT_EQ(one.publisher->create_datawriter(nullptr, DDS_DATAWRITER_QOS_DEFAULT, nullptr, 0), nullptr);
    EXPECT_EQ(one.participant->create_topic("T", "NotRegistered", DDS_TOPIC_QOS_DEFAULT, nullptr, 0), nullptr);
    EXPECT_EQ(one.participant->create_topic(nullptr, "Accident", DDS_TOPIC_QOS_DEFAULT, nullptr, 0), nullptr);
    // The owner can still delete both endpoints, so the refused calls above left them intact.
    EXPECT_EQ(other.subscriber->delete_datareader(reader), DDS_RETCODE_OK);
    EXPECT_EQ(other.publisher->delete_datawriter(writer), DDS_RETCODE_OK);
}

TEST_F(Entities, AReaderWithSamplesOnLoanStays)
{
    AccidentParticipant p(111);
    AccidentDataWriter *writer = p.writer();
    AccidentDataReader *reader = p.reader();
    ASSERT_TRUE(writer && reader && wait_matched(writer, 1));
    ASSERT_EQ(writer->write(*example_sample(), DDS_HANDLE_NIL), DDS_RETCODE_OK);
    AccidentSeq data;
    DDS_SampleInfoSeq infos;
    // The sequences are empty, so a successful take lends the reader's samples, and the loan stays
    // open until return_loan.
    ASSERT_TRUE(wait_until([&] {
        return reader->take(data, infos, DDS_LENGTH_UNLIMITED, DDS_ANY_SAMPLE_STATE, DDS_ANY_VIEW_STATE,
                            DDS_ANY_INSTANCE_STATE) == DDS_RETCODE_OK;
    }));
    {
        LogCapture log;
        EXPECT_EQ(p.subscriber->delete_datareader(reader), DDS_RETCODE_PRECONDITION_NOT_MET);
        // The refusal has to cover the whole call: the reader and its subscriber are still used
        // below, so nothing may have been deleted on the way.
        EXPECT_EQ(p.participant->delete_contained_entities(), DDS_RETCODE_PRECONDITION_NOT_MET);
    }
    // The loaned memory must stay readable after the refused deletions.
    EXPECT_EQ(data[0].stopNumber, 5);   // still there
    EXPECT_EQ(reader->return_loan(data, infos), DDS_RETCODE_OK);
    EXPECT_EQ(p.subscriber->delete_datareader(reader), DDS_RETCODE_OK);
}

TEST_F(Entities, ListenersThatTheLayerDoesNotCallAreRefused)
{
    LogCapture log;
    DDSDomainParticipantFactory *factory = DDSDomainParticipantFactory::get_instance();
    // One object can serve in all the calls below, because the participant listener derives from
    // the publisher, subscriber and topic listeners. It is declared before the participant is
    // created and outlives it.
    DDSDomainParticipantListener listener;
    EXPECT_EQ(factory->create_participant(112, DDS_PARTICIPANT_QOS_DEFAULT, &listener, DDS_STATUS_MASK_ALL), nullptr);
    // The same listener with an empty mask is accepted, so it is the requested events that cause
    // the refusal, not the pointer.
    DDSDomainParticipant *participant = factory->create_participant(112, DDS_PARTICIPANT_QOS_DEFAULT, &listener, 0);
    ASSERT_TRUE(participant);
    EXPECT_EQ(participant->create_publisher(DDS_PUBLISHER_QOS_DEFAULT, &listener, DDS_STATUS_MASK_ALL), nullptr);
    EXPECT_EQ(participant->create_subscriber(DDS_SUBSCRIBER_QOS_DEFAULT, &listener, DDS_STATUS_MASK_ALL), nullptr);
    // The type is registered first, so that the missing type cannot be what makes create_topic
    // fail.
    ASSERT_EQ(AccidentTypeSupport::register_type(participant, "Accident"), DDS_RETCODE_OK);
    EXPECT_EQ(participant->create_topic(kTopic, "Accident", DDS_TOPIC_QOS_DEFAULT, &listener, DDS_STATUS_MASK_ALL),
              nullptr);
    // Success here also shows that the refused creations left no entity behind, since a
    // participant that holds one cannot be deleted.
    EXPECT_EQ(factory->delete_participant(participant), DDS_RETCODE_OK);
}

TEST_F(Entities, QosMapsOntoFastDdsAndBack)
{
    AccidentParticipant p(113);
    DDS_DataReaderQos asked = DDS_DATAREADER_QOS_DEFAULT;
    asked.reliability.kind = DDS_RELIABLE_RELIABILITY_QOS;
    // The numbers fit together as DDS requires: depth 7 is within the 25 samples per instance,
    // which is within the 50 in all. They also differ, so fields mixed up in the mapping would
    // show.
    asked.history = {DDS_KEEP_LAST_HISTORY_QOS, 7};
    asked.resource_limits = {50, DDS_LENGTH_UNLIMITED, 25};
    asked.durability.kind = DDS_TRANSIENT_LOCAL_DURABILITY_QOS;
    AccidentDataReader *reader = p.reader(asked);
    ASSERT_TRUE(reader);
    DDS_DataReaderQos got{};
    ASSERT_EQ(reader->get_qos(got), DDS_RETCODE_OK);
    EXPECT_EQ(got.reliability.kind, DDS_RELIABLE_RELIABILITY_QOS);
    EXPECT_EQ(got.history.kind, DDS_KEEP_LAST_HISTORY_QOS);
    EXPECT_EQ(got.history.depth, 7);
    EXPECT_EQ(got.resource_limits.max_samples, 50);
    EXPECT_EQ(got.resource_limits.max_instances, DDS_LENGTH_UNLIMITED);
    EXPECT_EQ(got.resource_limits.max_samples_per_instance, 25);
    EXPECT_EQ(got.durability.kind, DDS_TRANSIENT_LOCAL_DURABILITY_QOS);

    // The default is passed explicitly, because writer() without an argument asks for reliable
    // keep-all and would hide the layer's own defaults.
    AccidentDataWriter *writer = p.writer(DDS_DATAWRITER_QOS_DEFAULT);
    ASSERT_TRUE(writer);
    DDS_DataWriterQos written{};
    ASSERT_EQ(writer->get_qos(written), DDS_RETCODE_OK);
    EXPECT_EQ(written.reliability.kind, DDS_RELIABLE_RELIABILITY_QOS);   // the DDS standard's writer default
    EXPECT_EQ(written.durability.kind, DDS_VOLATILE_DURABILITY_QOS);
    EXPECT_EQ(written.history.kind, DDS_KEEP_LAST_HISTORY_QOS);
    EXPECT_EQ(written.history.depth, 1);
}

TEST_F(Entities, UnlockByAThreadThatHoldsNoLockIsRefused)
{
    AccidentParticipant p(114);
    EXPECT_EQ(p.participant->unlock(), DDS_RETCODE_PRECONDITION_NOT_MET);
    ASSERT_EQ(p.participant->lock(), DDS_RETCODE_OK);
    ASSERT_EQ(p.participant->lock(), DDS_RETCODE_OK);   // recursive
    // Starts as OK, so the check below fails unless the thread's unlock was really refused.
    DDS_ReturnCode_t other = DDS_RETCODE_OK;
    // The immediate join makes it safe to read other, and the attempt happens while this thread
    // holds the lock twice.
    std::thread([&] { other = p.participant->unlock(); }).join();
    EXPECT_EQ(other, DDS_RETCODE_PRECONDITION_NOT_MET);
    // Two locks need two unlocks. Both succeed, so the other thread's attempt did not use up a
    // level.
    EXPECT_EQ(p.participant->unlock(), DDS_RETCODE_OK);
    EXPECT_EQ(p.participant->unlock(), DDS_RETCODE_OK);
}

} // namespace
} // namespace vt::test
