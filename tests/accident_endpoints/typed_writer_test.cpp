// AccidentDataWriter: narrow, the typed operations handing the record to
// the layer, destroyI.
#include "WreckCodec.h"
#include "dds_test_support.h"

namespace vt::test {
namespace {

class TypedWriter : public LoopbackTest {};

TEST_F(TypedWriter, NarrowChecksTheEndpointTypeNameExactly)
{
    AccidentParticipant p(127);
    LogCapture log;
    EXPECT_EQ(AccidentDataWriter::narrow(nullptr), nullptr);
    EXPECT_TRUE(log.contains("TDataWriter::narrow", "ERROR: Bad parameter: null writer\n"));

    DDSDataWriter *writer = p.publisher->create_datawriter(p.topic, DDS_DATAWRITER_QOS_DEFAULT, nullptr, 0);
    EXPECT_EQ(AccidentDataWriter::narrow(writer), writer);

    // The same type under a second registered name. narrow still accepts the writer, so its check
    // rests on the plug-in's endpoint type name, not on the name given at registration.
    ASSERT_EQ(AccidentTypeSupport::register_type(p.participant, "AccidentAlias"), DDS_RETCODE_OK);
    DDSTopic *alias = p.participant->create_topic("alias", "AccidentAlias", DDS_TOPIC_QOS_DEFAULT, nullptr, 0);
    DDSDataWriter *aliased = p.publisher->create_datawriter(alias, DDS_DATAWRITER_QOS_DEFAULT, nullptr, 0);
    EXPECT_EQ(AccidentDataWriter::narrow(aliased), aliased);

    // Another type: the same plug-in but the endpoint type name in other case.
    PRESTypePlugin *other = WreckCodec_new();
    other->endpointTypeName = "accident";
    ASSERT_EQ(p.participant->register_type("Other", other, nullptr, 0), DDS_RETCODE_OK);
    WreckCodec_delete(other);
    DDSTopic *other_topic = p.participant->create_topic("other", "Other", DDS_TOPIC_QOS_DEFAULT, nullptr, 0);
    DDSDataWriter *other_writer = p.publisher->create_datawriter(other_topic, DDS_DATAWRITER_QOS_DEFAULT, nullptr, 0);
    // Without this check a failed creation would hand narrow a null, and the nullptr expected
    // below would come back for the wrong reason.
    ASSERT_NE(other_writer, nullptr);
    EXPECT_EQ(AccidentDataWriter::narrow(other_writer), nullptr);
    EXPECT_TRUE(log.contains("TDataWriter::narrow", "ERROR: Bad parameter: wrong type writer\n"));
}

TEST_F(TypedWriter, TheTypedOperationsReturnTheLayersResults)
{
    AccidentParticipant p(128);
    AccidentDataWriter *writer = p.writer();
    AccidentDataReader *reader = p.reader();
    // && stops at a null writer or reader before wait_matched runs. The match has to come before
    // the writes, since a sample written earlier could miss the reader and spoil the count below.
    ASSERT_TRUE(writer && reader && wait_matched(writer, 1));
    SamplePtr sample = example_sample();
    EXPECT_EQ(writer->register_instance(*sample), DDS_HANDLE_NIL);
    EXPECT_EQ(writer->lookup_instance(*sample), DDS_HANDLE_NIL);
    // A keyless type has no instances to dispose or unregister.
    EXPECT_EQ(writer->dispose(*sample, DDS_HANDLE_NIL), DDS_RETCODE_PRECONDITION_NOT_MET);
    EXPECT_EQ(writer->unregister_instance(*sample, DDS_HANDLE_NIL), DDS_RETCODE_PRECONDITION_NOT_MET);

    EXPECT_EQ(writer->write(*sample, DDS_HANDLE_NIL), DDS_RETCODE_OK);
    EXPECT_EQ(writer->write_w_timestamp(*sample, DDS_HANDLE_NIL, DDS_Time_t{1000, 5}), DDS_RETCODE_OK);
    DDS_WriteParams_t params = DDS_WRITEPARAMS_DEFAULT;
    EXPECT_EQ(writer->write_w_params(*sample, params), DDS_RETCODE_OK);
    // A string past its bound cannot be encoded: the write fails, nothing goes out.
    SamplePtr too_long = make_sample("", "", "", 0);
    // The old string is freed before its pointer is replaced, or it would leak. The new one has
    // room for 300 characters and a terminator; memset fills indices 0 to 299 and leaves the last
    // byte alone.
    DDS_String_free(too_long->route);
    too_long->route = DDS_String_alloc(300);
    std::memset(too_long->route, 'x', 300);
    {
        LogCapture log;
        EXPECT_NE(writer->write(*too_long, DDS_HANDLE_NIL), DDS_RETCODE_OK);
    }
    // Three samples are due, one each from write, write_w_timestamp and write_w_params; the failed
    // write adds none. All come from one record, so the loop need not care about their order.
    const std::vector<Received> got = take_until(reader, 3);
    ASSERT_EQ(got.size(), 3u);
    for (const Received &r : got) EXPECT_EQ(r, (Received{"08:15", "R7", "", 5}));

    AccidentSeq data;
    DDS_SampleInfoSeq infos;
    ASSERT_EQ(writer->write_w_timestamp(*sample, DDS_HANDLE_NIL, DDS_Time_t{1234, 5678}), DDS_RETCODE_OK);
    // take returns no data until the sample arrives, hence the polling. The three earlier samples
    // are already taken, so infos[0] belongs to this write.
    ASSERT_TRUE(wait_until([&] {
        return reader->take(data, infos, DDS_LENGTH_UNLIMITED, DDS_ANY_SAMPLE_STATE, DDS_ANY_VIEW_STATE,
                            DDS_ANY_INSTANCE_STATE) == DDS_RETCODE_OK;
    }));
    EXPECT_EQ(infos[0].source_timestamp.sec, 1234);
    EXPECT_EQ(infos[0].source_timestamp.nanosec, 5678u);
    // Both sequences were empty when passed to take, so they hold memory on loan from the reader,
    // which must go back to it.
    EXPECT_EQ(reader->return_loan(data, infos), DDS_RETCODE_OK);
}

TEST_F(TypedWriter, DestroyDeletesOnlyTheTypedObject)
{
    AccidentParticipant p(129);
    AccidentDataWriter *writer = p.writer();
    ASSERT_TRUE(writer);
    EXPECT_EQ(AccidentDataWriter::destroyI(nullptr), DDS_RETCODE_OK);
    // A second typed object over the same writer, as the equal topics show. It is destroyed before
    // the original writes again, because that write would fail if destroyI had deleted the shared
    // writer too.
    AccidentDataWriter *extra = AccidentDataWriter::createI(writer);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->get_topic(), writer->get_topic());
    EXPECT_EQ(AccidentDataWriter::destroyI(extra), DDS_RETCODE_OK);
    EXPECT_EQ(writer->write(*example_sample(), DDS_HANDLE_NIL), DDS_RETCODE_OK);   // the wrapped writer lives
}

} // namespace
} // namespace vt::test
