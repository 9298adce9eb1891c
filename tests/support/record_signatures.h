// A caller of a record type's plug-in written to its interface: the sample
// services, the table's sample functions and the optional-member finaliser,
// each held as a pointer of its typed signature. A type's test fills
// TypedEntryPoints with the addresses of its functions, which compiles only
// when each is declared with the record type and links only when each is so
// defined, and runs one sample through them.
#pragma once

#include "record_case.h"
#include "type_plugin.h"

namespace vt::record_test {

template <class R>
struct TypedEntryPoints {
    R *(*create_data)(void);
    void (*destroy_data)(R *sample);
    void (*finalize_optional_members)(R *sample, int delete_pointers);
    void (*return_sample)(PRESTypePluginEndpointData endpoint_data, R *sample, void *handle);
    RTIBool (*copy_sample)(PRESTypePluginEndpointData endpoint_data, R *dst, const R *src);
    RTIBool (*serialize)(PRESTypePluginEndpointData endpoint_data, const R *sample, RTICdrStream *stream,
                         RTIBool serialize_encapsulation, RTIEncapsulationId encapsulation_id,
                         RTIBool serialize_sample, void *endpoint_plugin_qos);
    RTIBool (*deserialize)(PRESTypePluginEndpointData endpoint_data, R **sample, RTIBool *drop_sample,
                           RTICdrStream *stream, RTIBool deserialize_encapsulation, RTIBool deserialize_sample,
                           void *endpoint_plugin_qos);
    unsigned int (*get_serialized_sample_size)(PRESTypePluginEndpointData endpoint_data,
                                               RTIBool include_encapsulation, RTIEncapsulationId encapsulation_id,
                                               unsigned int current_alignment, const R *sample);
};

// The worked example made, sized, encoded, decoded, copied, finalised,
// returned to a reader's pool and destroyed, all through the typed pointers.
template <class Case>
void run_through_typed_entry_points(const TypedEntryPoints<typename Case::Record> &e)
{
    using R = typename Case::Record;
    R *a = e.create_data();
    R *b = e.create_data();
    ASSERT_TRUE(a && b);
    Case::fill_example(*a);
    EXPECT_EQ(e.get_serialized_sample_size(nullptr, TRUE, 1, 0, a), Case::example_le().size());
    Bytes bytes(Case::example_le().size());
    RTICdrStream out = stream_over(bytes);
    EXPECT_TRUE(e.serialize(nullptr, a, &out, TRUE, 1, TRUE, nullptr));
    EXPECT_EQ(bytes, Case::example_le());

    R *into = b;
    RTIBool drop = FALSE;
    RTICdrStream in = stream_over(bytes);
    EXPECT_TRUE(e.deserialize(nullptr, &into, &drop, &in, TRUE, TRUE, nullptr));
    EXPECT_EQ(into, b);
    expect_same<Case>(*a, *b);
    e.finalize_optional_members(b, TRUE);
    expect_same<Case>(*a, *b);

    PRESTypePluginParticipantInfo participant_info{0};
    PRESTypePluginParticipantData pd = Case::on_participant_attached(nullptr, &participant_info, TRUE, nullptr,
                                                                      nullptr);
    PRESTypePluginEndpointInfo reader_info{PRES_TYPEPLUGIN_ENDPOINT_READER};
    PRESTypePluginEndpointData reader = Case::on_endpoint_attached(pd, &reader_info, TRUE, nullptr);
    ASSERT_NE(reader, nullptr);
    void *handle = nullptr;
    R *pooled = static_cast<R *>(PRESTypePluginDefaultEndpointData_getSample(reader, &handle));
    ASSERT_NE(pooled, nullptr);
    EXPECT_TRUE(e.copy_sample(reader, pooled, a));
    expect_same<Case>(*a, *pooled);
    e.return_sample(reader, pooled, handle);
    Case::on_endpoint_detached(reader);
    Case::on_participant_detached(pd);

    e.destroy_data(a);
    e.destroy_data(b);
}

} // namespace vt::record_test
