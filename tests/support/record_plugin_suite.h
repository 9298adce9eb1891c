// The plug-in table of a record type, its hooks and its sample services,
// tested once for every type. A type's test file instantiates the suite with
// its case struct (record_case.h, record_codec_suite.h), which also carries:
//
//   fill_print(Record &)   the sample that print_cases() print, with the
//                          member kPrintNullMember set to NULL
//   print_cases()          what print_data writes for it and for NULL
#pragma once

#include <cstring>
#include <vector>

#include "record_case.h"
#include "type_plugin.h"
#include "typekit/untyped.h"

namespace vt::record_test {

template <class Case>
class RecordPlugin : public testing::Test {
protected:
    using S = Sample<Case>;
    struct Example : S {
        Example() { Case::fill_example(this->r); }
    };
};

TYPED_TEST_SUITE_P(RecordPlugin);

TYPED_TEST_P(RecordPlugin, FreshTableCarriesTheTypeAndNoKey)
{
    using C = TypeParam;
    const char *const name = C::type_name();
    PRESTypePlugin *p = C::new_plugin();
    PRESTypePlugin *q = C::new_plugin();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(p->version.majorRev, 2);
    EXPECT_EQ(p->version.minorRev, 0);
    EXPECT_EQ(p->version.majorOptions, 0);
    EXPECT_EQ(p->version.minorOptions, 0);
    EXPECT_EQ(p->languageKind, 0x432B2B);
    EXPECT_EQ(p->getKeyKindFnc(), PRES_TYPEPLUGIN_NO_KEY);
    for (auto slot : {p->instanceToKeyHashFnc, p->serializedSampleToKeyHashFnc, p->getKeyFnc, p->returnKeyFnc,
                      p->getSerializedKeyMaxSizeFnc, p->instanceToKeyFnc, p->keyToInstanceFnc, p->serializeKeyFnc,
                      p->deserializeKeyFnc, p->deserializeKeySampleFnc, p->serializedKeyToKeyHashFnc})
        EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(p->createSampleFnc, PRESTypePluginDefaultEndpointData_createSample);
    EXPECT_EQ(p->destroySampleFnc, PRESTypePluginDefaultEndpointData_deleteSample);
    EXPECT_EQ(p->getSampleFnc, PRESTypePluginDefaultEndpointData_getSample);
    EXPECT_EQ(p->getBuffer, PRESTypePluginDefaultEndpointData_getBuffer);
    EXPECT_EQ(p->returnBuffer, PRESTypePluginDefaultEndpointData_returnBuffer);
    EXPECT_EQ(p->_userBuffer, nullptr);
    EXPECT_EQ(p->typeCodeName, nullptr);
    EXPECT_EQ(p->reserved, nullptr);
    EXPECT_EQ(p->endpointTypeName, name);
    EXPECT_STREQ(p->endpointTypeName, C::name());
    EXPECT_EQ(p->typeCode, C::get_typecode());
    EXPECT_EQ(p->getSerializedSampleMaxSizeFnc(nullptr, FALSE, 1, 0), C::kMaxBody);
    EXPECT_EQ(p->getSerializedSampleMinSizeFnc(nullptr, FALSE, 1, 0), C::kMinBody);
    EXPECT_EQ(std::memcmp(p, q, sizeof *p), 0);
    C::delete_plugin(p);
    C::delete_plugin(q);
}

// One row of the table below: a slot and whether it holds the forwarder of
// the named function for that slot (the function itself where the two
// types are the same). A row compiles only when the named function fits
// the slot.
struct SlotRow {
    const char *slot;
    bool holds;
};

template <auto Named, class Slot>
SlotRow slot_row(const char *slot, Slot held)
{
    return {slot, held == static_cast<Slot>(vt::typekit::untyped<Named>)};
}

TYPED_TEST_P(RecordPlugin, EveryNamedSlotHoldsTheForwarderOfItsNamedFunction)
{
    using C = TypeParam;
    PRESTypePlugin *p = C::new_plugin();
    ASSERT_NE(p, nullptr);
    PRESTypePluginParticipantInfo pinfo{7};
    PRESTypePluginParticipantData pd = C::on_participant_attached(nullptr, &pinfo, TRUE, nullptr, nullptr);
    ASSERT_NE(pd, nullptr);
    PRESTypePluginEndpointInfo writer{PRES_TYPEPLUGIN_ENDPOINT_WRITER};
    PRESTypePluginEndpointData w = C::on_endpoint_attached(pd, &writer, TRUE, nullptr);
    ASSERT_NE(w, nullptr);
    const SlotRow rows[] = {
        slot_row<C::on_participant_attached>("onParticipantAttached", p->onParticipantAttached),
        slot_row<C::on_participant_detached>("onParticipantDetached", p->onParticipantDetached),
        slot_row<C::on_endpoint_attached>("onEndpointAttached", p->onEndpointAttached),
        slot_row<C::on_endpoint_detached>("onEndpointDetached", p->onEndpointDetached),
        slot_row<C::copy_sample>("copySampleFnc", p->copySampleFnc),
        slot_row<C::finalize_optional_members>("finalizeOptionalMembersFnc", p->finalizeOptionalMembersFnc),
        slot_row<C::serialize>("serializeFnc", p->serializeFnc),
        slot_row<C::deserialize>("deserializeFnc", p->deserializeFnc),
        slot_row<C::return_sample>("returnSampleFnc", p->returnSampleFnc),
        slot_row<C::max_size>("getSerializedSampleMaxSizeFnc", p->getSerializedSampleMaxSizeFnc),
        slot_row<C::min_size>("getSerializedSampleMinSizeFnc", p->getSerializedSampleMinSizeFnc),
        slot_row<C::size>("getSerializedSampleSizeFnc", p->getSerializedSampleSizeFnc),
        slot_row<C::get_key_kind>("getKeyKindFnc", p->getKeyKindFnc),
        slot_row<C::create_data>("endpoint sample constructor", w->_createSample),
        slot_row<C::destroy_data>("endpoint sample destructor", w->_destroySample),
    };
    for (const SlotRow &row : rows) EXPECT_TRUE(row.holds) << row.slot;
    C::on_endpoint_detached(w);
    C::on_participant_detached(pd);
    C::delete_plugin(p);
}

TYPED_TEST_P(RecordPlugin, TableFunctionsWorkOnUntypedSamples)
{
    using C = TypeParam;
    PRESTypePlugin *p = C::new_plugin();
    ASSERT_NE(p, nullptr);
    typename TestFixture::Example src;
    typename TestFixture::S dst;
    EXPECT_TRUE(p->copySampleFnc(nullptr, &dst.r, &src.r));
    expect_same<C>(src.r, dst.r);

    // The optional-member finaliser leaves a record without optional members
    // as it is, strings and all.
    p->finalizeOptionalMembersFnc(&dst.r, TRUE);
    expect_same<C>(src.r, dst.r);

    EXPECT_EQ(p->getSerializedSampleSizeFnc(nullptr, TRUE, 1, 0, &src.r), C::example_le().size());
    Bytes bytes(C::example_le().size());
    RTICdrStream s = stream_over(bytes);
    ASSERT_TRUE(p->serializeFnc(nullptr, &src.r, &s, TRUE, 1, TRUE, nullptr));
    EXPECT_EQ(bytes, C::example_le());
    RTICdrStream r = stream_over(bytes);
    DirtySample<C> back;
    void *target = &back.r;
    RTIBool drop = FALSE;
    ASSERT_TRUE(p->deserializeFnc(nullptr, &target, &drop, &r, TRUE, TRUE, nullptr));
    expect_same<C>(src.r, back.r);
    C::delete_plugin(p);
}

TYPED_TEST_P(RecordPlugin, EndpointAttachSizesWritersOnly)
{
    using C = TypeParam;
    PRESTypePluginParticipantInfo pinfo{7};
    PRESTypePluginParticipantData pd = C::on_participant_attached(nullptr, &pinfo, TRUE, nullptr, nullptr);
    ASSERT_NE(pd, nullptr);
    PRESTypePluginEndpointInfo reader{PRES_TYPEPLUGIN_ENDPOINT_READER};
    PRESTypePluginEndpointInfo writer{PRES_TYPEPLUGIN_ENDPOINT_WRITER};
    PRESTypePluginEndpointData r = C::on_endpoint_attached(pd, &reader, TRUE, nullptr);
    PRESTypePluginEndpointData w = C::on_endpoint_attached(pd, &writer, TRUE, nullptr);
    ASSERT_NE(r, nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(r->_maxSizeSerializedSample, 0u);
    EXPECT_EQ(r->_writerPool, nullptr);
    EXPECT_EQ(w->_maxSizeSerializedSample, C::kMaxBody);
    REDABuffer buffer{};
    ASSERT_TRUE(PRESTypePluginDefaultEndpointData_getBuffer(w, &buffer, 1, nullptr));
    EXPECT_EQ(buffer.length, (int)C::kMaxBody + 4);
    char *const full_block = buffer.pointer;
    PRESTypePluginDefaultEndpointData_returnBuffer(w, &buffer, 1);
    // Recycled blocks go out with their own lengths: the full one for a
    // request of one byte (the size of identifier 4), and a one-byte block
    // never for a full-size request. Each length is written over whole.
    REDABuffer big{}, small{}, refill{};
    ASSERT_TRUE(PRESTypePluginDefaultEndpointData_getBuffer(w, &big, 4, nullptr));
    EXPECT_EQ(big.pointer, full_block);
    EXPECT_EQ(big.length, (int)C::kMaxBody + 4);
    ASSERT_TRUE(PRESTypePluginDefaultEndpointData_getBuffer(w, &small, 4, nullptr));
    EXPECT_EQ(small.length, 1);
    std::memset(small.pointer, 0, (std::size_t)small.length);
    PRESTypePluginDefaultEndpointData_returnBuffer(w, &small, 4);
    ASSERT_TRUE(PRESTypePluginDefaultEndpointData_getBuffer(w, &refill, 1, nullptr));
    EXPECT_EQ(refill.length, (int)C::kMaxBody + 4);
    std::memset(refill.pointer, 0, (std::size_t)refill.length);
    PRESTypePluginDefaultEndpointData_returnBuffer(w, &refill, 1);
    PRESTypePluginDefaultEndpointData_returnBuffer(w, &big, 4);

    // The reader's pool makes initialised records; one that goes back keeps
    // its strings and comes out again for reuse.
    void *handle = nullptr;
    auto *sample = static_cast<typename C::Record *>(PRESTypePluginDefaultEndpointData_getSample(r, &handle));
    ASSERT_NE(sample, nullptr);
    typename TestFixture::S fresh;
    expect_same<C>(fresh.r, *sample);
    const Member &first = C::members().front();
    char *const buffer_of_first = string_at(*sample, first);
    C::return_sample(r, sample, handle);
    auto *again = static_cast<typename C::Record *>(PRESTypePluginDefaultEndpointData_getSample(r, &handle));
    EXPECT_EQ(again, sample);
    EXPECT_EQ(string_at(*again, first), buffer_of_first);
    C::return_sample(r, again, handle);

    C::on_endpoint_detached(r);
    C::on_endpoint_detached(w);
    C::on_participant_detached(pd);
}

TYPED_TEST_P(RecordPlugin, PrintDataWritesOneLinePerMemberInOrder)
{
    using C = TypeParam;
    for (const PrintCase &c : C::print_cases()) {
        typename TestFixture::S sample;
        C::fill_print(sample.r);
        const Member *null_member = nullptr;
        for (const Member &m : C::members())
            if (std::strcmp(m.name, C::kPrintNullMember) == 0) null_member = &m;
        ASSERT_NE(null_member, nullptr);
        char *const own = string_at(sample.r, *null_member);
        string_at(sample.r, *null_member) = nullptr;  // a NULL string member is printed as such
        {
            DebugCapture out;
            C::print_data(c.with_sample ? &sample.r : nullptr, c.desc, c.indent);
            EXPECT_EQ(out.text, c.expected) << c.what;
        }
        string_at(sample.r, *null_member) = own;
    }
}

TYPED_TEST_P(RecordPlugin, SampleServicesCreateInitialisedRecords)
{
    using C = TypeParam;
    typename TestFixture::S fresh;
    typename C::Record *a = C::create_data();
    ASSERT_NE(a, nullptr);
    expect_same<C>(fresh.r, *a);
    typename TestFixture::Example example;
    EXPECT_TRUE(C::copy_data(a, &example.r));
    expect_same<C>(example.r, *a);
    C::destroy_data(a);
    C::destroy_data(nullptr);

    EXPECT_EQ(C::create_data_w_params(nullptr), nullptr);
    typename C::Record *b = C::create_data_w_params(&DDS_TYPE_ALLOCATION_PARAMS_DEFAULT);
    ASSERT_NE(b, nullptr);
    expect_same<C>(fresh.r, *b);
    C::destroy_data_w_params(b, &DDS_TYPE_DEALLOCATION_PARAMS_DEFAULT);
    typename C::Record *c = C::create_data_ex(TRUE);
    ASSERT_NE(c, nullptr);
    expect_same<C>(fresh.r, *c);
    C::destroy_data_ex(c, TRUE);
}

REGISTER_TYPED_TEST_SUITE_P(RecordPlugin, FreshTableCarriesTheTypeAndNoKey,
                            EveryNamedSlotHoldsTheForwarderOfItsNamedFunction, TableFunctionsWorkOnUntypedSamples,
                            EndpointAttachSizesWritersOnly, PrintDataWritesOneLinePerMemberInOrder,
                            SampleServicesCreateInitialisedRecords);

} // namespace vt::record_test
