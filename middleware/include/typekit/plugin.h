/* The type plug-in of any record, written once: sample services, the
 * participant and endpoint hooks, the encoding entry points and the table
 * that carries them to the layer. A record type supplies a traits struct:
 *
 *   struct XTraits {
 *       using Record = X;
 *       static constexpr vt::typekit::MemberDesc members[] = {...};  // in order
 *       static const vt::typekit::RecordDesc &desc();   // over `members`
 *       static DDS_TypeCode *typecode();            // its type code
 *       static const char *type_name();             // read at each call
 *       static constexpr auto finalize_optional_members = &X_finalize_optional_members;
 *       TYPEKIT_PLUGIN_NAMES(XCodec);  // struct Named: the type's named entry points
 *   };
 *
 * and names the entry points of Plugin<XTraits> with its own prefix, each
 * forwarding its arguments unchanged. Every function takes the record
 * typed. The table and the endpoint hook carry the named functions of
 * Traits::Named, each through untyped<> (typekit/untyped.h), which gives the
 * slot its own type and calls the named function: a named function that
 * does not fit its slot does not compile, and no call goes through a cast
 * function type. */
#ifndef VT_TYPEKIT_PLUGIN_H
#define VT_TYPEKIT_PLUGIN_H

#include <new>

#include "dds_heap.h"
#include "type_plugin.h"
#include "typekit/codec_ops.h"
#include "typekit/record_ops.h"
#include "typekit/untyped.h"

namespace vt::typekit {

/* Allocation tag and texts of plug-in tables on the layer's heap. */
constexpr unsigned int kPluginTableTag = 0x4E444441; /* "NDDA" */

template <class Traits>
struct Plugin {
    using Record = typename Traits::Record;
    using Named = typename Traits::Named;

    static const RecordDesc &desc() { return Traits::desc(); }

    /* Sample services. A sample lives on the ordinary heap; one whose
     * initialisation fails is released with what it had allocated. */
    static Record *create_data_w_params(const DDS_TypeAllocationParams_t *alloc_params)
    {
        Record *sample = new (std::nothrow) Record();
        if (!sample) return nullptr;
        if (!record_initialize_w_params(desc(), sample, alloc_params)) {
            record_finalize_ex(desc(), sample, TRUE);
            delete sample;
            return nullptr;
        }
        return sample;
    }

    static Record *create_data_ex(RTIBool allocate_pointers)
    {
        Record *sample = new (std::nothrow) Record();
        if (!sample) return nullptr;
        if (!record_initialize_ex(desc(), sample, allocate_pointers, TRUE)) {
            record_finalize_ex(desc(), sample, TRUE);
            delete sample;
            return nullptr;
        }
        return sample;
    }

    static Record *create_data() { return create_data_ex(TRUE); }

    static void destroy_data_w_params(Record *sample, const DDS_TypeDeallocationParams_t *dealloc_params)
    {
        record_finalize_w_params(desc(), sample, dealloc_params);
        delete sample;
    }

    static void destroy_data_ex(Record *sample, RTIBool deallocate_pointers)
    {
        record_finalize_ex(desc(), sample, deallocate_pointers);
        delete sample;
    }

    static void destroy_data(Record *sample) { destroy_data_ex(sample, TRUE); }

    static RTIBool copy_data(Record *dst, const Record *src) { return record_copy(desc(), dst, src); }

    static void print_data(const Record *sample, const char *description, unsigned int indent_level)
    {
        codec_print(desc(), sample, description, indent_level);
    }

    /* Participant and endpoint hooks. */
    static PRESTypePluginParticipantData on_participant_attached(void *, const PRESTypePluginParticipantInfo *info,
                                                                 RTIBool, void *, DDS_TypeCode *)
    {
        return PRESTypePluginDefaultParticipantData_new(info);
    }

    static void on_participant_detached(PRESTypePluginParticipantData participant_data)
    {
        PRESTypePluginDefaultParticipantData_delete(participant_data);
    }

    /* Endpoint data with the type's named sample constructor and destructor;
     * a writer also gets its largest body size and a pool of serialization
     * buffers sized with the type's named size functions. */
    static PRESTypePluginEndpointData on_endpoint_attached(PRESTypePluginParticipantData participant_data,
                                                           const PRESTypePluginEndpointInfo *endpoint_info,
                                                           RTIBool, void *)
    {
        PRESTypePluginEndpointData endpoint_data =
            PRESTypePluginDefaultEndpointData_new(participant_data, endpoint_info, untyped<Named::create_data>,
                                                  untyped<Named::destroy_data>, nullptr, nullptr);
        if (!endpoint_data) return nullptr;
        if (!endpoint_info || endpoint_info->endpointKind != PRES_TYPEPLUGIN_ENDPOINT_WRITER) return endpoint_data;
        endpoint_data->_maxSizeSerializedSample = Named::get_serialized_sample_max_size(endpoint_data, FALSE, 0, 0);
        if (!PRESTypePluginDefaultEndpointData_createWriterPool(
                endpoint_data, endpoint_info, untyped<Named::get_serialized_sample_max_size>, endpoint_data,
                untyped<Named::get_serialized_sample_size>, endpoint_data)) {
            PRESTypePluginDefaultEndpointData_delete(endpoint_data);
            return nullptr;
        }
        return endpoint_data;
    }

    static void on_endpoint_detached(PRESTypePluginEndpointData endpoint_data)
    {
        PRESTypePluginDefaultEndpointData_delete(endpoint_data);
    }

    /* A pooled sample goes back with its strings, for reuse; only its
     * optional members, if it has any, are released first. */
    static void return_sample(PRESTypePluginEndpointData endpoint_data, Record *sample, void *handle)
    {
        Traits::finalize_optional_members(sample, TRUE);
        PRESTypePluginDefaultEndpointData_returnSample(endpoint_data, sample, handle);
    }

    static RTIBool copy_sample(PRESTypePluginEndpointData, Record *dst, const Record *src)
    {
        return copy_data(dst, src);
    }

    /* Encoding. */
    static RTIBool serialize(PRESTypePluginEndpointData, const Record *sample, RTICdrStream *stream,
                             RTIBool serialize_encapsulation, RTIEncapsulationId encapsulation_id,
                             RTIBool serialize_sample, void *)
    {
        return codec_serialize<Traits>(sample, stream, serialize_encapsulation, encapsulation_id, serialize_sample);
    }

    static RTIBool deserialize_sample(PRESTypePluginEndpointData, Record *sample, RTICdrStream *stream,
                                      RTIBool deserialize_encapsulation, RTIBool deserialize_sample, void *)
    {
        return codec_deserialize_sample<Traits>(sample, stream, deserialize_encapsulation, deserialize_sample);
    }

    static RTIBool deserialize(PRESTypePluginEndpointData endpoint_data, Record **sample,
                               RTIBool * /*drop_sample*/, RTICdrStream *stream, RTIBool deserialize_encapsulation,
                               RTIBool deserialize_sample_flag, void *endpoint_plugin_qos)
    {
        stream->_xTypesState.unassignable = FALSE;
        return deserialize_sample(endpoint_data, sample ? *sample : nullptr, stream, deserialize_encapsulation,
                                  deserialize_sample_flag, endpoint_plugin_qos);
    }

    static RTIBool skip(PRESTypePluginEndpointData, RTICdrStream *stream, RTIBool skip_encapsulation,
                        RTIBool skip_sample, void *)
    {
        return codec_skip(desc(), stream, skip_encapsulation, skip_sample);
    }

    static unsigned int get_serialized_sample_max_size_ex(PRESTypePluginEndpointData, RTIBool * /*overflow*/,
                                                          RTIBool include_encapsulation,
                                                          RTIEncapsulationId encapsulation_id,
                                                          unsigned int current_alignment)
    {
        return codec_max_size(desc(), include_encapsulation, encapsulation_id, current_alignment);
    }

    static unsigned int get_serialized_sample_max_size(PRESTypePluginEndpointData endpoint_data,
                                                       RTIBool include_encapsulation,
                                                       RTIEncapsulationId encapsulation_id,
                                                       unsigned int current_alignment)
    {
        RTIBool overflow = FALSE;
        return get_serialized_sample_max_size_ex(endpoint_data, &overflow, include_encapsulation, encapsulation_id,
                                                 current_alignment);
    }

    static unsigned int get_serialized_sample_min_size(PRESTypePluginEndpointData, RTIBool include_encapsulation,
                                                       RTIEncapsulationId encapsulation_id,
                                                       unsigned int current_alignment)
    {
        return codec_min_size(desc(), include_encapsulation, encapsulation_id, current_alignment);
    }

    static unsigned int get_serialized_sample_size(PRESTypePluginEndpointData endpoint_data,
                                                   RTIBool include_encapsulation,
                                                   RTIEncapsulationId encapsulation_id,
                                                   unsigned int current_alignment, const Record *sample)
    {
        return codec_size(desc(), endpoint_data, include_encapsulation, encapsulation_id, current_alignment, sample);
    }

    static PRESTypePluginKeyKind get_key_kind(void) { return PRES_TYPEPLUGIN_NO_KEY; }

    /* The table, from the layer's heap, zero-filled; the key slots stay empty. */
    static PRESTypePlugin *new_plugin()
    {
        PRESTypePlugin *plugin = nullptr;
        RTIOsapiHeap_reallocateMemoryInternal(reinterpret_cast<void **>(&plugin), sizeof(PRESTypePlugin), -1, 0,
                                              RTI_OSAPI_STRUCT_BLOCK, "RTIOsapiHeap_allocateStructure",
                                              kPluginTableTag, "struct PRESTypePlugin");
        if (!plugin) return nullptr;
        plugin->onParticipantAttached = untyped<Named::on_participant_attached>;
        plugin->onParticipantDetached = untyped<Named::on_participant_detached>;
        plugin->onEndpointAttached = untyped<Named::on_endpoint_attached>;
        plugin->onEndpointDetached = untyped<Named::on_endpoint_detached>;
        plugin->copySampleFnc = untyped<Named::copy_sample>;
        plugin->createSampleFnc = PRESTypePluginDefaultEndpointData_createSample;
        plugin->destroySampleFnc = PRESTypePluginDefaultEndpointData_deleteSample;
        plugin->finalizeOptionalMembersFnc = untyped<Traits::finalize_optional_members>;
        plugin->instanceToKeyHashFnc = nullptr;
        plugin->serializedSampleToKeyHashFnc = nullptr;
        plugin->serializeFnc = untyped<Named::serialize>;
        plugin->deserializeFnc = untyped<Named::deserialize>;
        plugin->getSampleFnc = PRESTypePluginDefaultEndpointData_getSample;
        plugin->returnSampleFnc = untyped<Named::return_sample>;
        plugin->getSerializedSampleMaxSizeFnc = untyped<Named::get_serialized_sample_max_size>;
        plugin->getSerializedSampleMinSizeFnc = untyped<Named::get_serialized_sample_min_size>;
        plugin->getSerializedSampleSizeFnc = untyped<Named::get_serialized_sample_size>;
        plugin->getKeyKindFnc = untyped<Named::get_key_kind>;
        plugin->typeCode = Traits::typecode();
        plugin->languageKind = PRES_TYPEPLUGIN_CPP_LANG;
        plugin->version = PRESTypePluginVersion{2, 0, 0, 0};
        plugin->getBuffer = PRESTypePluginDefaultEndpointData_getBuffer;
        plugin->returnBuffer = PRESTypePluginDefaultEndpointData_returnBuffer;
        plugin->endpointTypeName = Traits::type_name();
        return plugin;
    }

    static void delete_plugin(PRESTypePlugin *plugin)
    {
        RTIOsapiHeap_freeMemoryInternal(plugin, RTI_OSAPI_STRUCT_BLOCK, "RTIOsapiHeap_freeStructure",
                                        kPluginTableTag);
    }
};

} // namespace vt::typekit

#endif
