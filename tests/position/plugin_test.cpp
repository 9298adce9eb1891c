// The Position record functions and type code, the plug-in table, its hooks
// and its sample services.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "PlaceCodec.h"
#include "dds_log.h"
#include "position_sample.h"

namespace {

struct DebugCapture {
    std::string text;
    DebugCapture()
    {
        RTILog_setDebugSink([](const char *t, void *self) { static_cast<DebugCapture *>(self)->text += t; }, this);
    }
    ~DebugCapture() { RTILog_setDebugSink(nullptr, nullptr); }
};

} // namespace

TEST(PositionRecord, InitialiseCopyAndFinaliseReachAllEightMembers)
{
    OwnedPosition dst;
    for (const char *s : {dst.p.timestamp, dst.p.route, dst.p.vehicle, dst.p.trafficConditions}) {
        ASSERT_NE(s, nullptr);
        EXPECT_STREQ(s, "");
    }
    for (DDS_Long v : {dst.p.stopNumber, dst.p.numStops, dst.p.timeBetweenStops, dst.p.fillInRatio}) EXPECT_EQ(v, 0);

    // Copies go into the buffers that are there, which hold 255 characters.
    const std::string s255(255, 'z');
    OwnedPosition src(s255.c_str(), "r", "v", 1, 2, 3, s255.c_str(), 4);
    char *const buffers[] = {dst.p.timestamp, dst.p.route, dst.p.vehicle, dst.p.trafficConditions};
    ASSERT_TRUE(Position_copy(&dst.p, &src.p));
    expect_same_position(src.p, dst.p);
    EXPECT_EQ(buffers[0], dst.p.timestamp);
    EXPECT_EQ(buffers[3], dst.p.trafficConditions);

    // Emptied in place: the buffers stay, every member is empty again.
    ASSERT_TRUE(Position_initialize_ex(&dst.p, FALSE, FALSE));
    EXPECT_EQ(buffers[3], dst.p.trafficConditions);
    OwnedPosition fresh;
    expect_same_position(fresh.p, dst.p);

    // A NULL string on either side is refused.
    char *tc = src.p.trafficConditions;
    src.p.trafficConditions = nullptr;
    EXPECT_FALSE(Position_copy(&dst.p, &src.p));
    src.p.trafficConditions = tc;

    Position_finalize_optional_members(&dst.p, TRUE);
    EXPECT_EQ(buffers[3], dst.p.trafficConditions);
    Position_finalize_ex(&dst.p, TRUE);
    for (const char *s : {dst.p.timestamp, dst.p.route, dst.p.vehicle, dst.p.trafficConditions}) EXPECT_EQ(s, nullptr);
}

TEST(PositionRecord, TypeCodeDescribesTheEightMembersInOrder)
{
    DDS_TypeCode *tc = Position_get_typecode();
    ASSERT_EQ(tc, Position_get_typecode());
    EXPECT_STREQ(tc->_data._name, "Position");
    EXPECT_EQ(tc->_data._kind, (DDS_UnsignedLong)DDS_TK_STRUCT);
    ASSERT_EQ(tc->_data._memberCount, 8u);
    const struct {
        const char *name;
        DDS_TCKind kind;
    } expected[] = {
        {"timestamp", DDS_TK_STRING}, {"route", DDS_TK_STRING},         {"vehicle", DDS_TK_STRING},
        {"stopNumber", DDS_TK_LONG},  {"numStops", DDS_TK_LONG},        {"timeBetweenStops", DDS_TK_LONG},
        {"trafficConditions", DDS_TK_STRING}, {"fillInRatio", DDS_TK_LONG},
    };
    for (unsigned int i = 0; i < 8; ++i) {
        const RTICdrTypeCodeMember &m = tc->_data._members[i]._data;
        EXPECT_STREQ(m._name, expected[i].name);
        EXPECT_EQ(m._representation._pid, (DDS_Long)i);
        const RTICdrTypeCode &type = m._representation._typeCode->_data;
        EXPECT_EQ(type._kind, (DDS_UnsignedLong)expected[i].kind) << m._name;
        if (expected[i].kind == DDS_TK_STRING) {
            EXPECT_EQ(type._maximumLength, 255u) << m._name;
        }
    }
    EXPECT_STREQ(PositionTYPENAME, "Position");
}

TEST(PositionPlugin, FreshTableCarriesTheTypeAndNoKey)
{
    const char *const name = PositionTYPENAME;
    PRESTypePlugin *p = PlaceCodec_new();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->endpointTypeName, name);
    EXPECT_EQ(p->typeCode, Position_get_typecode());
    EXPECT_EQ(p->getKeyKindFnc(), PRES_TYPEPLUGIN_NO_KEY);
    EXPECT_EQ(p->serializeKeyFnc, nullptr);
    EXPECT_EQ(p->getSerializedSampleMaxSizeFnc(nullptr, FALSE, 1, 0), 1056u);
    EXPECT_EQ(p->getSerializedSampleMinSizeFnc(nullptr, FALSE, 1, 0), 48u);

    // The table's functions work on untyped samples.
    ExamplePosition src;
    OwnedPosition dst;
    EXPECT_TRUE(p->copySampleFnc(nullptr, &dst.p, &src.p));
    expect_same_position(src.p, dst.p);
    EXPECT_EQ(p->getSerializedSampleSizeFnc(nullptr, TRUE, 1, 0, &src.p), 68u);
    Bytes bytes(68);
    RTICdrStream s = stream_over(bytes);
    ASSERT_TRUE(p->serializeFnc(nullptr, &src.p, &s, TRUE, 1, TRUE, nullptr));
    EXPECT_EQ(bytes, kExampleLE);
    RTICdrStream r = stream_over(bytes);
    OwnedPosition back;
    void *target = &back.p;
    RTIBool drop = FALSE;
    ASSERT_TRUE(p->deserializeFnc(nullptr, &target, &drop, &r, TRUE, TRUE, nullptr));
    expect_same_position(src.p, back.p);
    PlaceCodec_delete(p);
}

TEST(PositionPlugin, WriterEndpointsAreSizedForTheLargestPosition)
{
    PRESTypePluginParticipantInfo pinfo{7};
    PRESTypePluginParticipantData pd = PlaceCodec_on_participant_attached(nullptr, &pinfo, TRUE, nullptr, nullptr);
    ASSERT_NE(pd, nullptr);
    PRESTypePluginEndpointInfo reader{PRES_TYPEPLUGIN_ENDPOINT_READER};
    PRESTypePluginEndpointInfo writer{PRES_TYPEPLUGIN_ENDPOINT_WRITER};
    PRESTypePluginEndpointData r = PlaceCodec_on_endpoint_attached(pd, &reader, TRUE, nullptr);
    PRESTypePluginEndpointData w = PlaceCodec_on_endpoint_attached(pd, &writer, TRUE, nullptr);
    ASSERT_NE(r, nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(r->_maxSizeSerializedSample, 0u);
    EXPECT_EQ(w->_maxSizeSerializedSample, 1056u);
    REDABuffer buffer{};
    ASSERT_TRUE(PRESTypePluginDefaultEndpointData_getBuffer(w, &buffer, 1, nullptr));
    EXPECT_EQ(buffer.length, 1060);
    PRESTypePluginDefaultEndpointData_returnBuffer(w, &buffer, 1);

    // The reader's pool makes initialised Positions, all four strings there.
    void *handle = nullptr;
    auto *sample = static_cast<Position *>(PRESTypePluginDefaultEndpointData_getSample(r, &handle));
    ASSERT_NE(sample, nullptr);
    OwnedPosition fresh;
    expect_same_position(fresh.p, *sample);
    PlaceCodec_return_sample(r, sample, handle);

    PlaceCodec_on_endpoint_detached(r);
    PlaceCodec_on_endpoint_detached(w);
    PlaceCodec_on_participant_detached(pd);
}

TEST(PositionPlugin, PrintDataWritesEightMemberLinesInOrder)
{
    struct Case {
        const char *what;
        bool with_sample;
        const char *desc;
        const char *expected;
    } cases[] = {
        {"sample with desc", true, "pos",
         "   pos:\n"
         "      timestamp: \"08:15:30\"\n"
         "      route: \"7\"\n"
         "      vehicle: NULL\n"
         "      stopNumber: 3\n"
         "      numStops: 10\n"
         "      timeBetweenStops: 90\n"
         "      trafficConditions: \"heavy\"\n"
         "      fillInRatio: 75\n"},
        {"NULL sample with desc", false, "pos", "   pos:\nNULL\n"},
    };
    for (const Case &c : cases) {
        ExamplePosition example;
        char *vehicle = example.p.vehicle;
        example.p.vehicle = nullptr;  // a NULL string member is printed as such
        DebugCapture out;
        PlaceCodecSupport_print_data(c.with_sample ? &example.p : nullptr, c.desc, 1);
        EXPECT_EQ(out.text, c.expected) << c.what;
        example.p.vehicle = vehicle;
    }
}

TEST(PositionPlugin, SampleServicesCreateInitialisedRecords)
{
    Position *p = PlaceCodecSupport_create_data();
    ASSERT_NE(p, nullptr);
    OwnedPosition fresh;
    expect_same_position(fresh.p, *p);
    ExamplePosition example;
    EXPECT_TRUE(PlaceCodecSupport_copy_data(p, &example.p));
    expect_same_position(example.p, *p);
    PlaceCodecSupport_destroy_data(p);

    EXPECT_EQ(PlaceCodecSupport_create_data_w_params(nullptr), nullptr);
    Position *q = PlaceCodecSupport_create_data_w_params(&DDS_TYPE_ALLOCATION_PARAMS_DEFAULT);
    ASSERT_NE(q, nullptr);
    PlaceCodecSupport_destroy_data_w_params(q, &DDS_TYPE_DEALLOCATION_PARAMS_DEFAULT);
    Position *r = PlaceCodecSupport_create_data_ex(TRUE);
    ASSERT_NE(r, nullptr);
    PlaceCodecSupport_destroy_data_ex(r, TRUE);
}
