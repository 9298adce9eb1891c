// AccidentTypeSupport: registration and unregistration with their log
// entries, and the sample services it forwards to.
#include <cstring>

#include "WreckCodec.h"
#include "dds_test_support.h"

namespace vt::test {
namespace {

// Adds nothing to the base; the class gives these tests their suite name and fixes the template
// argument in one place.
class TypeSupport : public ParticipantTest<130> {};

TEST_F(TypeSupport, RegisteringTwiceKeepsOneRegistration)
{
    EXPECT_EQ(AccidentTypeSupport::register_type(participant, "Accident"), DDS_RETCODE_OK);
    // Registering the same type again under the same name is no error, so callers need not check
    // first.
    EXPECT_EQ(AccidentTypeSupport::register_type(participant, "Accident"), DDS_RETCODE_OK);
    EXPECT_TRUE(participant->is_type_registered("Accident"));
    DDSTopic *topic = participant->create_topic(kTopic, "Accident", DDS_TOPIC_QOS_DEFAULT, nullptr, 0);
    DDSSubscriber *subscriber = participant->create_subscriber(DDS_SUBSCRIBER_QOS_DEFAULT, nullptr, 0);
    DDSDataReader *reader = subscriber->create_datareader(topic, DDS_DATAREADER_QOS_DEFAULT, nullptr, 0);
    // The subscriber hands out a plain DDSDataReader; narrow turns it into the typed reader, which
    // works because the topic uses the registered type.
    EXPECT_NE(AccidentDataReader::narrow(reader), nullptr);
}

TEST_F(TypeSupport, NullArgumentsAreLoggedAndRefused)
{
    // Entries pile up over the whole test, so the four checks rely on the method name together
    // with the parameter name to tell the calls apart.
    LogCapture log;
    EXPECT_EQ(AccidentTypeSupport::register_type(nullptr, "Accident"), DDS_RETCODE_BAD_PARAMETER);
    EXPECT_TRUE(log.contains("TTypeSupport::register_type", "ERROR: Bad parameter: participant\n"));
    EXPECT_EQ(AccidentTypeSupport::register_type(participant, nullptr), DDS_RETCODE_BAD_PARAMETER);
    EXPECT_TRUE(log.contains("TTypeSupport::register_type", "ERROR: Bad parameter: type_name\n"));
    EXPECT_EQ(AccidentTypeSupport::unregister_type(nullptr, "Accident"), DDS_RETCODE_BAD_PARAMETER);
    EXPECT_TRUE(log.contains("TTypeSupport::unregister_type", "ERROR: Bad parameter: participant\n"));
    EXPECT_EQ(AccidentTypeSupport::unregister_type(participant, nullptr), DDS_RETCODE_BAD_PARAMETER);
    EXPECT_TRUE(log.contains("TTypeSupport::unregister_type", "ERROR: Bad parameter: type_name\n"));
}

TEST_F(TypeSupport, ARefusedRegistrationIsLoggedAndLeavesNothingBehind)
{
    // The name is taken by a plug-in with another endpoint type name.
    PRESTypePlugin *other = WreckCodec_new();
    // A different endpoint type name is what makes the later registration of Accident clash; with
    // the same name it would count as a repeat and succeed.
    other->endpointTypeName = "Elsewhere";
    ASSERT_EQ(participant->register_type("Accident", other, nullptr, 0), DDS_RETCODE_OK);
    // The table is deleted straight after registration, yet the name stays taken, so the caller
    // keeps ownership of the table it passed in.
    WreckCodec_delete(other);
    LogCapture log;
    EXPECT_EQ(AccidentTypeSupport::register_type(participant, "Accident"), DDS_RETCODE_PRECONDITION_NOT_MET);
    EXPECT_TRUE(log.contains("TTypeSupport::register_type", "!register_type\n"));
    // The table and the type-support object are gone (the leak checker of
    // the sanitizer and valgrind runs sees to that).
}

TEST_F(TypeSupport, UnregisteringEndsTheRegistration)
{
    LogCapture log;
    // Unregistering a name that was never registered gives BAD_PARAMETER, the same code as a null
    // argument; the log text tells the two apart.
    EXPECT_EQ(AccidentTypeSupport::unregister_type(participant, "Accident"), DDS_RETCODE_BAD_PARAMETER);
    EXPECT_TRUE(log.contains("TTypeSupport::unregister_type", "!unregister_type\n"));
    ASSERT_EQ(AccidentTypeSupport::register_type(participant, "Accident"), DDS_RETCODE_OK);
    EXPECT_EQ(AccidentTypeSupport::unregister_type(participant, "Accident"), DDS_RETCODE_OK);
    EXPECT_FALSE(participant->is_type_registered("Accident"));
    // The participant's lock was given back.
    EXPECT_EQ(participant->unlock(), DDS_RETCODE_PRECONDITION_NOT_MET);
}

TEST_F(TypeSupport, TheStaticsForwardToTheRecordAndThePlugin)
{
    // Compares the addresses, not the text: the static has to return the very same constant.
    EXPECT_EQ(AccidentTypeSupport::get_type_name(), AccidentTYPENAME);
    EXPECT_EQ(AccidentTypeSupport::get_typecode(), Accident_get_typecode());

    SamplePtr sample = example_sample();
    // The target must already have string buffers, because copying writes into them; a bare record
    // would be refused.
    SamplePtr copy = make_sample("", "", "", 0);
    EXPECT_EQ(AccidentTypeSupport::copy_data(copy.get(), sample.get()), DDS_RETCODE_OK);
    EXPECT_STREQ(copy->timestamp, "08:15");
    SamplePtr too_long = make_sample("", "", "", 0);
    // The buffer made at initialization holds 255 characters. It is swapped for one of 256, a
    // single character over the bound, so the copy has to fail.
    DDS_String_free(too_long->vehicle);
    too_long->vehicle = DDS_String_alloc(256);
    std::memset(too_long->vehicle, 'v', 256);
    EXPECT_EQ(AccidentTypeSupport::copy_data(copy.get(), too_long.get()), DDS_RETCODE_ERROR);

    // A null buffer asks for the size: nothing is written and length comes back as 36, header
    // included.
    unsigned int length = 0;
    EXPECT_EQ(AccidentTypeSupport::serialize_data_to_cdr_buffer(nullptr, length, sample.get()), DDS_RETCODE_OK);
    EXPECT_EQ(length, 36u);
    char buffer[64] = {};   // the conversion leaves alignment gaps as they are
    // length works both ways: it goes in as the room available, 64, and comes back as the bytes
    // used, 36. The comparison and the deserialize call below depend on the second value.
    length = sizeof buffer;
    ASSERT_EQ(AccidentTypeSupport::serialize_data_to_cdr_buffer(buffer, length, sample.get()), DDS_RETCODE_OK);
    EXPECT_EQ(std::vector<unsigned char>(buffer, buffer + length), example_bytes());
    SamplePtr back = make_sample("", "", "", 0);
    EXPECT_EQ(AccidentTypeSupport::deserialize_data_from_cdr_buffer(back.get(), buffer, length), DDS_RETCODE_OK);
    EXPECT_EQ(back->stopNumber, 5);
    // 12 bytes end inside timestamp: 4 of header, 4 of length and 4 of the 6 that the length
    // announces.
    EXPECT_EQ(AccidentTypeSupport::deserialize_data_from_cdr_buffer(back.get(), buffer, 12), DDS_RETCODE_ERROR);
    // Size query again: with a null string, data_to_string reports the room needed in size.
    DDS_UnsignedLong size = 0;
    EXPECT_EQ(AccidentTypeSupport::data_to_string(sample.get(), nullptr, size, DDS_PRINT_FORMAT_PROPERTY_DEFAULT),
              DDS_RETCODE_OK);
    EXPECT_GT(size, 0u);

    Accident *made = AccidentTypeSupport::create_data_ex(DDS_BOOLEAN_TRUE);
    ASSERT_NE(made, nullptr);
    // Finalizing releases what the record holds but not the record itself, so made can be
    // initialized again. Each finalize is followed by an initialize, and the delete at the end
    // then gets a complete record.
    EXPECT_EQ(AccidentTypeSupport::finalize_data(made, DDS_TYPE_DEALLOCATION_PARAMS_DEFAULT), DDS_RETCODE_OK);
    EXPECT_EQ(AccidentTypeSupport::initialize_data(made, DDS_TYPE_ALLOCATION_PARAMS_DEFAULT), DDS_RETCODE_OK);
    EXPECT_EQ(AccidentTypeSupport::finalize_data_ex(made, DDS_BOOLEAN_TRUE), DDS_RETCODE_OK);
    EXPECT_EQ(AccidentTypeSupport::initialize_data_ex(made, DDS_BOOLEAN_TRUE), DDS_RETCODE_OK);
    EXPECT_EQ(AccidentTypeSupport::delete_data_ex(made, DDS_BOOLEAN_TRUE), DDS_RETCODE_OK);
    EXPECT_EQ(AccidentTypeSupport::delete_data(nullptr, DDS_TYPE_DEALLOCATION_PARAMS_DEFAULT), DDS_RETCODE_OK);
}

TEST_F(TypeSupport, PrintDataWritesTheMembersToTheDebugOutput)
{
    // The sink lambda cannot capture, so the text goes to a static, which is cleared first in case
    // the test is repeated in one process.
    static std::string printed;
    printed.clear();
    RTILog_setDebugSink([](const char *text, void *) { printed += text; }, nullptr);
    // The temporary sample lives until the end of this statement, long enough for the call.
    AccidentTypeSupport::print_data(example_sample().get());
    RTILog_setDebugSink(nullptr, nullptr);
    // An empty string prints as "", unlike a null pointer, which prints as NULL.
    EXPECT_EQ(printed, "\n   timestamp: \"08:15\"\n   route: \"R7\"\n   vehicle: \"\"\n   stopNumber: 5\n");
}

} // namespace
} // namespace vt::test
