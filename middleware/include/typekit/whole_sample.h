/* Whole-sample operations of any record, written once over its plug-in:
 * a sample to and from a CDR buffer with the encapsulation header, a sample
 * as text through the dynamic-data formatter, and the key functions of a
 * keyless type, which treat the whole sample as the key. A record type
 * instantiates WholeSample with the traits of its Plugin and names the
 * entry points with its prefix.
 * Nothing here keeps state or writes to the log. */
#ifndef VT_TYPEKIT_WHOLE_SAMPLE_H
#define VT_TYPEKIT_WHOLE_SAMPLE_H

#include "cdr_stream.h"
#include "dds_heap.h"
#include "dynamic_data.h"
#include "print_format.h"
#include "type_plugin.h"
#include "typekit/plugin.h"

namespace vt::typekit {

/* Allocation tag of the text form's work buffer on the layer's heap. */
constexpr unsigned int kTextWorkBufferTag = 0x4E444445; /* "NDDE" */

template <class Traits>
struct WholeSample {
    using Record = typename Traits::Record;
    using P = Plugin<Traits>;

    /* A sample with the header for the host's byte order into `buffer`
     * (*length bytes of room), *length then the bytes written, even when the
     * encoding failed part way. A NULL buffer asks for the exact size only:
     * *length becomes it, TRUE unless it is 0 (a NULL sample). FALSE for a
     * NULL length; with a buffer, FALSE and *length 0 for a NULL sample,
     * nothing written. */
    static RTIBool serialize_to_cdr_buffer(char *buffer, unsigned int *length, const Record *sample)
    {
        if (!length) return FALSE;
        const RTIEncapsulationId native = RTICdrEncapsulation_getNativeCdrEncapsulationId();
        PRESTypePluginDefaultEndpointData endpoint_data{};
        endpoint_data._maxSizeSerializedSample = P::get_serialized_sample_max_size(nullptr, TRUE, native, 0);
        if (!buffer) {
            *length = P::get_serialized_sample_size(&endpoint_data, TRUE, native, 0, sample);
            return *length != 0;
        }
        if (!sample) {
            *length = 0;
            return FALSE;
        }
        RTICdrStream stream;
        local_stream(stream, buffer, *length);
        RTIBool ok = P::serialize(&endpoint_data, sample, &stream, TRUE, native, TRUE, nullptr);
        *length = (unsigned int)(stream._currentPosition - buffer);
        return ok;
    }

    /* A buffer that begins with the encapsulation header into the sample's
     * existing strings, under the plug-in's decoding rules. FALSE for a NULL
     * sample or buffer, nothing read. */
    static RTIBool deserialize_from_cdr_buffer(Record *sample, const char *buffer, unsigned int length)
    {
        if (!sample || !buffer) return FALSE;
        RTICdrStream stream;
        // Only read: the stream's buffer pointer is not const.
        local_stream(stream, const_cast<char *>(buffer), length);
        Traits::finalize_optional_members(sample, TRUE);
        return P::deserialize_sample(nullptr, sample, &stream, TRUE, TRUE, nullptr);
    }

    /* The sample as text in the property's format (dynamic_data.h gives the
     * forms and the size rules). BAD_PARAMETER for a NULL sample, str_size
     * or property; ERROR when the sample cannot be encoded or the work buffer
     * or dynamic sample cannot be made; otherwise the first failing code of
     * the decoding, the format or the formatting, unchanged (OUT_OF_RESOURCES
     * with *str_size the size needed when str is too short). */
    static DDS_ReturnCode_t data_to_string(const Record *sample, char *str, DDS_UnsignedLong *str_size,
                                           const DDS_PrintFormatProperty *property)
    {
        if (!sample || !str_size || !property) return DDS_RETCODE_BAD_PARAMETER;
        unsigned int size = 0;
        if (!serialize_to_cdr_buffer(nullptr, &size, sample)) return DDS_RETCODE_ERROR;
        char *buffer = nullptr;
        RTIOsapiHeap_reallocateMemoryInternal(reinterpret_cast<void **>(&buffer), size, -1, 0,
                                              RTI_OSAPI_BUFFER_BLOCK, "RTIOsapiHeap_allocateBufferAligned",
                                              kTextWorkBufferTag, "unsigned char");
        if (!buffer) return DDS_RETCODE_ERROR;
        if (!serialize_to_cdr_buffer(buffer, &size, sample)) {
            free_work_buffer(buffer);
            return DDS_RETCODE_ERROR;
        }
        DDS_DynamicData *data = DDS_DynamicData_new(Traits::typecode(), &DDS_DYNAMIC_DATA_PROPERTY_DEFAULT);
        if (!data) {
            free_work_buffer(buffer);
            return DDS_RETCODE_ERROR;
        }
        DDS_ReturnCode_t rc = DDS_DynamicData_from_cdr_buffer(data, buffer, size);
        if (rc == DDS_RETCODE_OK) {
            DDS_PrintFormat format;
            rc = DDS_PrintFormatProperty_to_print_format(property, &format);
            if (rc == DDS_RETCODE_OK) rc = DDS_DynamicDataFormatter_to_string_w_format(data, str, str_size, &format);
        }
        free_work_buffer(buffer);
        DDS_DynamicData_delete(data);
        return rc;
    }

    /* The key is the whole sample. With serialize_encapsulation the header
     * (FALSE on a bad identifier or no room), with serialize_key the body
     * aligned from after the header; the origin is then put back. */
    static RTIBool serialize_key(PRESTypePluginEndpointData endpoint_data, const Record *sample,
                                 RTICdrStream *stream, RTIBool serialize_encapsulation,
                                 RTIEncapsulationId encapsulation_id, RTIBool serialize_key_flag,
                                 void *endpoint_plugin_qos)
    {
        char *origin = stream->_relativeBuffer;
        if (serialize_encapsulation && !RTICdrStream_serializeEncapsulationHeader(stream, encapsulation_id))
            return FALSE;
        if (serialize_key_flag &&
            !P::serialize(endpoint_data, sample, stream, FALSE, encapsulation_id, TRUE, endpoint_plugin_qos))
            return FALSE;
        if (serialize_encapsulation) stream->_relativeBuffer = origin;
        return TRUE;
    }

    /* The header (when asked) and the whole sample as key (when asked),
     * under the plug-in's decoding rules; the origin is then put back. */
    static RTIBool deserialize_key_sample(PRESTypePluginEndpointData endpoint_data, Record *sample,
                                          RTICdrStream *stream, RTIBool deserialize_encapsulation,
                                          RTIBool deserialize_key, void *endpoint_plugin_qos)
    {
        return read_key(endpoint_data, sample, stream, deserialize_encapsulation, deserialize_key,
                        endpoint_plugin_qos);
    }

    /* Clears the stream's unassignable mark, then deserialize_key_sample
     * into *sample (NULL when sample is NULL); drop_sample is not written. */
    static RTIBool deserialize_key(PRESTypePluginEndpointData endpoint_data, Record **sample,
                                   RTIBool * /*drop_sample*/, RTICdrStream *stream,
                                   RTIBool deserialize_encapsulation, RTIBool deserialize_key_flag,
                                   void *endpoint_plugin_qos)
    {
        stream->_xTypesState.unassignable = FALSE;
        return deserialize_key_sample(endpoint_data, sample ? *sample : nullptr, stream, deserialize_encapsulation,
                                      deserialize_key_flag, endpoint_plugin_qos);
    }

    /* The largest key: the header (pad2(a) + 4, counting then restarting at
     * 0) and the largest body; 1 for a bad identifier with the header. */
    static unsigned int get_serialized_key_max_size_ex(PRESTypePluginEndpointData endpoint_data, RTIBool *overflow,
                                                       RTIBool include_encapsulation,
                                                       RTIEncapsulationId encapsulation_id,
                                                       unsigned int current_alignment)
    {
        unsigned int header = 0;
        if (include_encapsulation) {
            if (encapsulation_id > RTI_CDR_ENCAPSULATION_ID_PL_CDR_LE) return 1;
            header = current_alignment % 2u + 4u;
            current_alignment = 0;
        }
        return header + P::get_serialized_sample_max_size_ex(endpoint_data, overflow, FALSE, encapsulation_id,
                                                             current_alignment);
    }

    static unsigned int get_serialized_key_max_size(PRESTypePluginEndpointData endpoint_data,
                                                    RTIBool include_encapsulation,
                                                    RTIEncapsulationId encapsulation_id,
                                                    unsigned int current_alignment)
    {
        RTIBool overflow = FALSE;
        return get_serialized_key_max_size_ex(endpoint_data, &overflow, include_encapsulation, encapsulation_id,
                                              current_alignment);
    }

    /* As deserialize_key_sample, for a NULL stream FALSE; an allocation
     * failure is not caught here. */
    static RTIBool serialized_sample_to_key(PRESTypePluginEndpointData endpoint_data, Record *sample,
                                            RTICdrStream *stream, RTIBool deserialize_encapsulation,
                                            RTIBool deserialize_key, void *endpoint_plugin_qos)
    {
        if (!stream) return FALSE;
        return read_key(endpoint_data, sample, stream, deserialize_encapsulation, deserialize_key,
                        endpoint_plugin_qos);
    }

private:
    /* A stream of the host's order over a caller's buffer. */
    static void local_stream(RTICdrStream &stream, char *buffer, unsigned int length)
    {
        RTICdrStream_init(&stream);
        RTICdrStream_set(&stream, buffer, length);
    }

    static void free_work_buffer(char *buffer)
    {
        RTIOsapiHeap_freeMemoryInternal(buffer, RTI_OSAPI_BUFFER_BLOCK, "RTIOsapiHeap_freeBufferAligned",
                                        kTextWorkBufferTag);
    }

    static RTIBool read_key(PRESTypePluginEndpointData endpoint_data, Record *sample, RTICdrStream *stream,
                            RTIBool deserialize_encapsulation, RTIBool deserialize_key, void *endpoint_plugin_qos)
    {
        char *origin = stream->_relativeBuffer;
        if (deserialize_encapsulation && !RTICdrStream_deserializeEncapsulationHeader(stream)) return FALSE;
        if (deserialize_key &&
            !P::deserialize_sample(endpoint_data, sample, stream, FALSE, TRUE, endpoint_plugin_qos))
            return FALSE;
        if (deserialize_encapsulation) stream->_relativeBuffer = origin;
        return TRUE;
    }
};

} // namespace vt::typekit

#endif
