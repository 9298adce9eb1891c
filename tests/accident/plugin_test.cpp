// The Accident plug-in table, its hooks and its sample services.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "WreckCodec.h"
#include "dds_log.h"
#include "sample_fixture.h"

namespace {

// Collects debug output for as long as the object lives. The destructor sets a null sink and does
// not bring back an earlier one, so keep one capture alive at a time.
struct DebugCapture {
    std::string text;
    DebugCapture()
    {
        // The lambda captures nothing because the sink is a plain function pointer; the object
        // travels as the second argument. That address must stay valid, so the capture must not be
        // moved while installed.
        RTILog_setDebugSink([](const char *t, void *self) { static_cast<DebugCapture *>(self)->text += t; }, this);
    }
    ~DebugCapture() { RTILog_setDebugSink(nullptr, nullptr); }
};

} // namespace

TEST(AccidentPlugin, FreshTableCarriesTheTypeAndNoKey)
{
    PRESTypePlugin *p = WreckCodec_new();
    PRESTypePlugin *q = WreckCodec_new();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->version.majorRev, 2);
    EXPECT_EQ(p->version.minorRev, 0);
    EXPECT_EQ(p->version.majorOptions, 0);
    EXPECT_EQ(p->version.minorOptions, 0);
    EXPECT_EQ(p->languageKind, 0x432B2B);
    EXPECT_EQ(p->getKeyKindFnc(), PRES_TYPEPLUGIN_NO_KEY);
    // The type has no key, so the key functions stay null in the table. A caller has to go by
    // getKeyKindFnc before using one of these slots.
    for (auto slot : {p->instanceToKeyHashFnc, p->serializedSampleToKeyHashFnc, p->getKeyFnc, p->returnKeyFnc,
                      p->getSerializedKeyMaxSizeFnc, p->instanceToKeyFnc, p->keyToInstanceFnc, p->serializeKeyFnc,
                      p->deserializeKeyFnc, p->deserializeKeySampleFnc, p->serializedKeyToKeyHashFnc})
        EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(p->_userBuffer, nullptr);
    EXPECT_EQ(p->typeCodeName, nullptr);
    EXPECT_EQ(p->reserved, nullptr);
    EXPECT_STREQ(p->endpointTypeName, "Accident");
    EXPECT_EQ(p->typeCode, Accident_get_typecode());
    // FALSE leaves out the encapsulation header, hence 784 and not 788.
    EXPECT_EQ(p->getSerializedSampleMaxSizeFnc(nullptr, FALSE, 1, 0), 784u);
    // Compares the raw bytes, padding included, so two new tables have to be filled identically
    // throughout, with no per-table state in them.
    EXPECT_EQ(std::memcmp(p, q, sizeof *p), 0);
    WreckCodec_delete(p);
    WreckCodec_delete(q);
}

TEST(AccidentPlugin, TableFunctionsWorkOnUntypedSamples)
{
    // Calls go through the table slots, which take samples as untyped pointers, the way a caller
    // that knows nothing of Accident would use them.
    PRESTypePlugin *p = WreckCodec_new();
    OwnedAccident src;
    fill_worked_example(src.a);
    OwnedAccident dst;
    EXPECT_TRUE(p->copySampleFnc(nullptr, &dst.a, &src.a));
    EXPECT_STREQ(dst.a.timestamp, "08:15");
    // TRUE counts the 4-byte header, so the worked example gives 32 + 4 = 36.
    EXPECT_EQ(p->getSerializedSampleSizeFnc(nullptr, TRUE, 1, 0, &src.a), 36u);
    std::vector<unsigned char> bytes(64);
    RTICdrStream s = stream_over(bytes);
    ASSERT_TRUE(p->serializeFnc(nullptr, &src.a, &s, TRUE, 1, TRUE, nullptr));
    // Serializing has moved the position of s, so reading needs a second stream that starts at the
    // first byte again.
    RTICdrStream r = stream_over(bytes);
    OwnedAccident back;
    // deserializeFnc takes the address of the sample pointer, and an Accident ** does not convert
    // to void **, so a real void * variable is needed.
    void *target = &back.a;
    RTIBool drop = FALSE;
    ASSERT_TRUE(p->deserializeFnc(nullptr, &target, &drop, &r, TRUE, TRUE, nullptr));
    EXPECT_EQ(back.a.stopNumber, 5);
    WreckCodec_delete(p);
}

TEST(AccidentPlugin, EndpointAttachSizesWritersOnly)
{
    PRESTypePluginParticipantInfo pinfo{7};
    PRESTypePluginParticipantData pd = WreckCodec_on_participant_attached(nullptr, &pinfo, TRUE, nullptr, nullptr);
    ASSERT_NE(pd, nullptr);
    PRESTypePluginEndpointInfo reader{PRES_TYPEPLUGIN_ENDPOINT_READER};
    PRESTypePluginEndpointInfo writer{PRES_TYPEPLUGIN_ENDPOINT_WRITER};
    PRESTypePluginEndpointData r = WreckCodec_on_endpoint_attached(pd, &reader, TRUE, nullptr);
    PRESTypePluginEndpointData w = WreckCodec_on_endpoint_attached(pd, &writer, TRUE, nullptr);
    ASSERT_NE(r, nullptr);
    ASSERT_NE(w, nullptr);
    // A reader endpoint gets no writer pool and its size stays 0; the writer's maximum is worked
    // out when it is attached.
    EXPECT_EQ(r->_maxSizeSerializedSample, 0u);
    EXPECT_EQ(r->_writerPool, nullptr);
    EXPECT_EQ(w->_maxSizeSerializedSample, 784u);
    REDABuffer buffer{};
    ASSERT_TRUE(PRESTypePluginDefaultEndpointData_getBuffer(w, &buffer, 1, nullptr));
    // The pooled buffer has room for the header as well: 784 + 4 = 788.
    EXPECT_EQ(buffer.length, 788);
    PRESTypePluginDefaultEndpointData_returnBuffer(w, &buffer, 1);

    // Pooled reader samples come back with their strings for reuse.
    void *handle = nullptr;
    auto *sample = static_cast<Accident *>(PRESTypePluginDefaultEndpointData_getSample(r, &handle));
    ASSERT_NE(sample, nullptr);
    // Remember the string's address: getting the same one back below shows that returning a sample
    // neither frees nor replaces its buffers.
    char *route = sample->route;
    WreckCodec_return_sample(r, sample, handle);
    auto *again = static_cast<Accident *>(PRESTypePluginDefaultEndpointData_getSample(r, &handle));
    EXPECT_EQ(again, sample);
    EXPECT_EQ(again->route, route);
    WreckCodec_return_sample(r, again, handle);

    // Both endpoints were attached with pd, so they are detached before the participant data is
    // given up.
    WreckCodec_on_endpoint_detached(r);
    WreckCodec_on_endpoint_detached(w);
    WreckCodec_on_participant_detached(pd);
}

TEST(AccidentPlugin, PrintDataWritesOneLinePerMember)
{
    struct Case {
        const char *what;
        bool with_sample;
        const char *desc;
        unsigned int indent;
        const char *expected;
    } cases[] = {
        {"sample with desc", true, "acc", 1,
         "   acc:\n      timestamp: \"08:15\"\n      route: \"R7\"\n      vehicle: NULL\n      stopNumber: -3\n"},
        {"sample, no desc", true, nullptr, 0,
         "\n   timestamp: \"08:15\"\n   route: \"R7\"\n   vehicle: NULL\n   stopNumber: -3\n"},
        {"NULL sample, no desc", false, nullptr, 0, "\nNULL\n"},
        {"NULL sample with desc", false, "acc", 0, "acc:\nNULL\n"},
    };
    for (const Case &c : cases) {
        OwnedAccident a("08:15", "R7", "", -3);
        // Keep the buffer's address and put it back at the end of the loop body, before the
        // destructor of a finalizes the record; otherwise the buffer would be lost.
        char *vehicle = a.a.vehicle;
        a.a.vehicle = nullptr;
        // A new capture for each case, so the text starts empty and holds the output of one call.
        DebugCapture out;
        WreckCodecSupport_print_data(c.with_sample ? &a.a : nullptr, c.desc, c.indent);
        EXPECT_EQ(out.text, c.expected) << c.what;
        a.a.vehicle = vehicle;
    }
}

TEST(AccidentPlugin, SampleServicesCreateInitialisedRecords)
{
    Accident *a = WreckCodecSupport_create_data();
    ASSERT_NE(a, nullptr);
    EXPECT_STREQ(a->timestamp, "");
    EXPECT_EQ(a->stopNumber, 0);
    WreckCodecSupport_destroy_data(a);
    // Destroying null is accepted and does nothing, whereas creating with null parameters below
    // gives null.
    WreckCodecSupport_destroy_data(nullptr);
    EXPECT_EQ(WreckCodecSupport_create_data_w_params(nullptr), nullptr);
    Accident *b = WreckCodecSupport_create_data_w_params(&DDS_TYPE_ALLOCATION_PARAMS_DEFAULT);
    ASSERT_NE(b, nullptr);
    WreckCodecSupport_destroy_data_w_params(b, &DDS_TYPE_DEALLOCATION_PARAMS_DEFAULT);
}
