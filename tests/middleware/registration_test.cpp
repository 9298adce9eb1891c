// Type registration with a participant: the copied table, the hooks around
// it, the type-support object that the participant keeps and deletes, the
// typed endpoints that its hooks make, and the registrations it refuses.
#include <cstring>

#include "WreckCodec.h"
#include "dds_test_support.h"

namespace vt::test {
namespace {

// Counters of what the layer did with the type and its endpoints.
struct Counts {
    // Attached and detached should balance once the type is gone: a single registration ends with
    // 1 and 1.
    int participant_attached = 0, participant_detached = 0;
    int reader_attached = 0, writer_attached = 0, endpoint_detached = 0;
    // Readers and writers share typed_deleted, so one of each gives 2 when both are gone.
    int typed_readers = 0, typed_writers = 0, typed_deleted = 0;
    int type_supports_deleted = 0;
};
// Global because the hooks are plain function pointers in the table and have no argument through
// which a test could pass its own counters.
Counts counts;

// A class of its own, so that dynamic_cast in the tests can tell an object made through the type
// support from one the layer made itself.
class CountingReader : public AccidentDataReader {
public:
    explicit CountingReader(DDSDataReader *impl) : AccidentDataReader(impl) { ++counts.typed_readers; }
    ~CountingReader() override { ++counts.typed_deleted; }
};

class CountingWriter : public AccidentDataWriter {
public:
    explicit CountingWriter(DDSDataWriter *impl) : AccidentDataWriter(impl) { ++counts.typed_writers; }
    ~CountingWriter() override { ++counts.typed_deleted; }
};

// The destructor count shows when ownership ends: it stays 0 while the participant keeps the
// object and rises once when the participant deletes it.
class CountingTypeSupport : public EndpointTypeSupport<CountingReader, CountingWriter> {
public:
    ~CountingTypeSupport() override { ++counts.type_supports_deleted; }
};

PRESTypePluginParticipantData counting_participant_attached(void *registration_data,
                                                            const PRESTypePluginParticipantInfo *info, RTIBool top,
                                                            void *context, DDS_TypeCode *type_code)
{
    ++counts.participant_attached;
    // The result must be passed on unchanged, since it is the participant data that the codec's
    // endpoint and detach hooks work with.
    return WreckCodec_on_participant_attached(registration_data, info, top, context, type_code);
}
void counting_participant_detached(PRESTypePluginParticipantData data)
{
    ++counts.participant_detached;
    WreckCodec_on_participant_detached(data);
}
// Counts by endpoint kind and then lets the codec do the work. Whatever is not a reader is counted
// as a writer.
PRESTypePluginEndpointData counting_endpoint_attached(PRESTypePluginParticipantData data,
                                                      const PRESTypePluginEndpointInfo *info, RTIBool top,
                                                      void *context)
{
    (info->endpointKind == PRES_TYPEPLUGIN_ENDPOINT_READER ? counts.reader_attached : counts.writer_attached)++;
    return WreckCodec_on_endpoint_attached(data, info, top, context);
}
void counting_endpoint_detached(PRESTypePluginEndpointData data)
{
    ++counts.endpoint_detached;
    WreckCodec_on_endpoint_detached(data);
}

// The Accident table with counting hooks; `type_support` in _userBuffer.
struct Table {
    // The table owns plugin but not type_support. Its destructor leaves that object alone, which
    // lets a test pass the address of a local variable.
    explicit Table(DDSTypeSupport *type_support)
    {
        plugin = WreckCodec_new();
        plugin->onParticipantAttached = counting_participant_attached;
        plugin->onParticipantDetached = counting_participant_detached;
        plugin->onEndpointAttached = counting_endpoint_attached;
        plugin->onEndpointDetached = counting_endpoint_detached;
        plugin->_userBuffer = type_support;
    }
    ~Table() { WreckCodec_delete(plugin); }
    PRESTypePlugin *plugin;
};

class Registration : public ParticipantTest<115> {
protected:
    void SetUp() override
    {
        // Put back to zero before each test, as the counters would otherwise carry over from the
        // test that ran before.
        counts = Counts();
        ParticipantTest::SetUp();
    }
};

TEST_F(Registration, TheKeptTypeSupportMakesTheEndpointsAndGoesWithTheParticipant)
{
    {
        Table table(new CountingTypeSupport);
        // The last argument, 1, hands the type support to the participant, which then has to
        // delete it; with 0 it stays with the caller.
        ASSERT_EQ(participant->register_type("Accident", table.plugin, nullptr, 1), DDS_RETCODE_OK);
    }   // the participant works with its copy
    EXPECT_EQ(counts.participant_attached, 1);
    DDSTopic *topic = participant->create_topic(kTopic, "Accident", DDS_TOPIC_QOS_DEFAULT, nullptr, 0);
    DDSSubscriber *subscriber = participant->create_subscriber(DDS_SUBSCRIBER_QOS_DEFAULT, nullptr, 0);
    DDSPublisher *publisher = participant->create_publisher(DDS_PUBLISHER_QOS_DEFAULT, nullptr, 0);
    DDSDataReader *reader = subscriber->create_datareader(topic, reliable_reader_qos(), nullptr, 0);
    DDSDataWriter *writer = publisher->create_datawriter(topic, reliable_writer_qos(), nullptr, 0);
    ASSERT_TRUE(reader && writer);
    // The pointer from create_datareader is itself the CountingReader, not a wrapper around it, so
    // narrow below can answer the same address.
    EXPECT_NE(dynamic_cast<CountingReader *>(reader), nullptr);   // the hook's object is handed out
    EXPECT_NE(dynamic_cast<CountingWriter *>(writer), nullptr);
    EXPECT_EQ(AccidentDataReader::narrow(reader), reader);
    EXPECT_EQ(counts.reader_attached, 1);
    EXPECT_EQ(counts.writer_attached, 1);

    // The typed objects work: a sample goes through them.
    ASSERT_TRUE(wait_matched(writer, 1));
    ASSERT_EQ(AccidentDataWriter::narrow(writer)->write(*example_sample(), DDS_HANDLE_NIL), DDS_RETCODE_OK);
    EXPECT_EQ(take_until(AccidentDataReader::narrow(reader), 1).size(), 1u);

    EXPECT_EQ(subscriber->delete_datareader(reader), DDS_RETCODE_OK);
    EXPECT_EQ(counts.typed_deleted, 1);
    EXPECT_EQ(counts.endpoint_detached, 1);
    // Deletes what is left. The reader has already gone, so the writer alone moves both counters
    // from 1 to 2.
    EXPECT_EQ(participant->delete_contained_entities(), DDS_RETCODE_OK);
    EXPECT_EQ(counts.typed_deleted, 2);
    EXPECT_EQ(counts.endpoint_detached, 2);
    // The type support belongs to the registration and not to the endpoints, so it is still there
    // after the last of them; only deleting the participant ends it.
    EXPECT_EQ(counts.type_supports_deleted, 0);
    EXPECT_EQ(DDSDomainParticipantFactory::get_instance()->delete_participant(participant), DDS_RETCODE_OK);
    // The object is gone, so the fixture's member must not keep pointing at it.
    participant = nullptr;
    EXPECT_EQ(counts.type_supports_deleted, 1);
    EXPECT_EQ(counts.participant_detached, 1);
}

TEST_F(Registration, UnregisteringDeletesTheTypeSupportOnceNoTopicUsesIt)
{
    LogCapture log;
    Table table(new CountingTypeSupport);
    ASSERT_EQ(participant->register_type("Accident", table.plugin, nullptr, 1), DDS_RETCODE_OK);
    DDSTopic *topic = participant->create_topic(kTopic, "Accident", DDS_TOPIC_QOS_DEFAULT, nullptr, 0);
    // A topic still uses the type, so the call is refused and changes nothing. The same call
    // succeeds below once the topic is deleted.
    EXPECT_EQ(participant->unregister_type("Accident"), DDS_RETCODE_PRECONDITION_NOT_MET);
    ASSERT_EQ(participant->delete_topic(topic), DDS_RETCODE_OK);
    EXPECT_EQ(participant->unregister_type("Accident"), DDS_RETCODE_OK);
    EXPECT_EQ(counts.type_supports_deleted, 1);
    EXPECT_EQ(counts.participant_detached, 1);
    EXPECT_FALSE(participant->is_type_registered("Accident"));
    // The name is unknown by now, and unregistering it a second time is an error, not a silent
    // success.
    EXPECT_EQ(participant->unregister_type("Accident"), DDS_RETCODE_BAD_PARAMETER);
    EXPECT_EQ(participant->unregister_type(nullptr), DDS_RETCODE_BAD_PARAMETER);
}

TEST_F(Registration, ASecondRegistrationKeepsTheFirstTypeSupport)
{
    Table first(new CountingTypeSupport);
    ASSERT_EQ(participant->register_type("Accident", first.plugin, nullptr, 1), DDS_RETCODE_OK);
    // Handed over again: not needed, deleted at once.
    Table again(new CountingTypeSupport);
    // The same name with a matching type is accepted, but the first registration stays in force.
    // The attach hook does not run again, which is why participant_attached is still 1 at the end.
    EXPECT_EQ(participant->register_type("Accident", again.plugin, nullptr, 1), DDS_RETCODE_OK);
    EXPECT_EQ(counts.type_supports_deleted, 1);
    // Not handed over: stays the caller's.
    CountingTypeSupport mine;
    // mine lives on the stack, so it may only be registered with 0 as the last argument here: this
    // call succeeds, and with 1 the participant would delete an object that did not come from new.
    Table third(&mine);
    EXPECT_EQ(participant->register_type("Accident", third.plugin, nullptr, 0), DDS_RETCODE_OK);
    EXPECT_EQ(counts.type_supports_deleted, 1);
    EXPECT_EQ(counts.participant_attached, 1);
}

TEST_F(Registration, ANameTakenByAnotherPluginOrABadTableIsRefused)
{
    LogCapture log;
    Table first(new CountingTypeSupport);
    ASSERT_EQ(participant->register_type("Accident", first.plugin, nullptr, 1), DDS_RETCODE_OK);
    // Shared by the three tables below and passed with 1 although it is a local. That works only
    // because those registrations are refused and a refusal leaves ownership with the caller.
    CountingTypeSupport mine;
    Table other(&mine);
    // Differs from the registered type name only in the case of its first letter, which is enough
    // to make it another type under a name already taken.
    other.plugin->endpointTypeName = "accident";
    EXPECT_EQ(participant->register_type("Accident", other.plugin, nullptr, 1), DDS_RETCODE_PRECONDITION_NOT_MET);
    EXPECT_EQ(counts.type_supports_deleted, 0);   // a refused one stays the caller's

    Table keyed(&mine);
    // A lambda without captures converts to the plain function pointer that the table holds. Only
    // the key kind changes, so the refusal can come from nothing else in this table.
    keyed.plugin->getKeyKindFnc = [] { return (PRESTypePluginKeyKind)PRES_TYPEPLUGIN_USER_KEY; };
    EXPECT_EQ(participant->register_type("Keyed", keyed.plugin, nullptr, 1), DDS_RETCODE_UNSUPPORTED);
    Table no_encoding(&mine);
    no_encoding.plugin->serializeFnc = nullptr;
    EXPECT_EQ(participant->register_type("Broken", no_encoding.plugin, nullptr, 1), DDS_RETCODE_BAD_PARAMETER);
    EXPECT_EQ(participant->register_type(nullptr, first.plugin, nullptr, 1), DDS_RETCODE_BAD_PARAMETER);
    EXPECT_EQ(participant->register_type("Accident", nullptr, nullptr, 1), DDS_RETCODE_BAD_PARAMETER);
    EXPECT_FALSE(participant->is_type_registered("Keyed"));
    EXPECT_FALSE(participant->is_type_registered("Broken"));
    // Still 1 from the first registration: the refused calls were turned down before the attach
    // hook ran, so there is nothing to detach for them.
    EXPECT_EQ(counts.participant_attached, 1);
}

TEST_F(Registration, WithoutATypeSupportObjectReadersAreRefusedAndWritersStayUntyped)
{
    LogCapture log;
    // With a null _userBuffer, nothing can make typed endpoints. The type itself still registers,
    // and the difference shows only when endpoints are created.
    Table table(nullptr);
    ASSERT_EQ(participant->register_type("Accident", table.plugin, nullptr, 0), DDS_RETCODE_OK);
    DDSTopic *topic = participant->create_topic(kTopic, "Accident", DDS_TOPIC_QOS_DEFAULT, nullptr, 0);
    DDSSubscriber *subscriber = participant->create_subscriber(DDS_SUBSCRIBER_QOS_DEFAULT, nullptr, 0);
    DDSPublisher *publisher = participant->create_publisher(DDS_PUBLISHER_QOS_DEFAULT, nullptr, 0);
    EXPECT_EQ(subscriber->create_datareader(topic, DDS_DATAREADER_QOS_DEFAULT, nullptr, 0), nullptr);
    EXPECT_TRUE(log.contains("DDSSubscriber::create_datareader", "user type not registered with participant\n"));
    // The reader is refused before its endpoint hook runs, so no endpoint data is left behind.
    EXPECT_EQ(counts.reader_attached, 0);

    DDSDataWriter *writer = publisher->create_datawriter(topic, DDS_DATAWRITER_QOS_DEFAULT, nullptr, 0);
    ASSERT_NE(writer, nullptr);
    // The writer still knows its type by name, even though its C++ class is not the typed one.
    EXPECT_TRUE(writer->compare_typeI("Accident"));
    // The writer is the layer's own, not a typed one: narrow refuses it
    // rather than hand it out as one.
    EXPECT_EQ(AccidentDataWriter::narrow(writer), nullptr);
    EXPECT_TRUE(log.contains("TDataWriter::narrow", "ERROR: Bad parameter: wrong type writer\n"));
    // The untyped write takes a bare pointer, so the caller must pass a sample of the registered
    // type. The temporary that owns the sample lives until the end of the full expression, and so
    // through the call.
    EXPECT_EQ(writer->write_untypedI(example_sample().get(), DDS_HANDLE_NIL), DDS_RETCODE_OK);
}

} // namespace
} // namespace vt::test
