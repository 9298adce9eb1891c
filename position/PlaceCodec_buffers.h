/* Whole-sample functions of the Position plug-in: a sample to and from a CDR
 * buffer with the encapsulation header, a sample as text, and the key
 * functions, which treat the whole sample as the key. Position has no key:
 * the key functions are in no slot of the plug-in table. Linked under their
 * plain names. */
#ifndef VT_PLACECODEC_BUFFERS_H
#define VT_PLACECODEC_BUFFERS_H

#include "Position.h"
#include "cdr_stream.h"
#include "print_format.h"
#include "type_plugin.h"

extern "C" {

/* The sample with the header (identifier 1, little-endian) into `buffer`,
 * *length bytes of room in, bytes written out (also on failure). A NULL
 * buffer asks for the size only: TRUE with *length the exact size, FALSE
 * with 0 for a NULL sample. FALSE for a NULL length. */
RTIBool PlaceCodec_serialize_to_cdr_buffer(char *buffer, unsigned int *length, const Position *sample);

/* A buffer that begins with the header (identifier 0 to 3) into the
 * sample's existing strings; FALSE when it cannot be read. */
RTIBool PlaceCodec_deserialize_from_cdr_buffer(Position *sample, const char *buffer, unsigned int length);

/* The sample as text in the property's format: OK with the text and its
 * zero in str; a NULL str asks for the size (OK, *str_size the size
 * needed); OUT_OF_RESOURCES with the size needed when *str_size is short;
 * BAD_PARAMETER for a NULL sample, str_size or property; ERROR when it
 * cannot be encoded. */
DDS_ReturnCode_t PlaceCodec_data_to_string(const Position *sample, char *str, DDS_UnsignedLong *str_size,
                                           const DDS_PrintFormatProperty *property);

/* Key functions: the whole sample is the key, encoded as by
 * PlaceCodec_serialize without its own header. */
RTIBool PlaceCodec_serialize_key(PRESTypePluginEndpointData endpoint_data, const Position *sample,
                                 RTICdrStream *stream, RTIBool serialize_encapsulation,
                                 RTIEncapsulationId encapsulation_id, RTIBool serialize_key,
                                 void *endpoint_plugin_qos);
RTIBool PlaceCodec_deserialize_key_sample(PRESTypePluginEndpointData endpoint_data, Position *sample,
                                          RTICdrStream *stream, RTIBool deserialize_encapsulation,
                                          RTIBool deserialize_key, void *endpoint_plugin_qos);
RTIBool PlaceCodec_deserialize_key(PRESTypePluginEndpointData endpoint_data, Position **sample,
                                   RTIBool *drop_sample, RTICdrStream *stream, RTIBool deserialize_encapsulation,
                                   RTIBool deserialize_key, void *endpoint_plugin_qos);
/* 1056 + pad4(a) without the header, 1060 + a mod 2 with it, 1 for an
 * identifier outside 0 to 3 with the header. */
unsigned int PlaceCodec_get_serialized_key_max_size_ex(PRESTypePluginEndpointData endpoint_data,
                                                       RTIBool *overflow, RTIBool include_encapsulation,
                                                       RTIEncapsulationId encapsulation_id,
                                                       unsigned int current_alignment);
unsigned int PlaceCodec_get_serialized_key_max_size(PRESTypePluginEndpointData endpoint_data,
                                                    RTIBool include_encapsulation,
                                                    RTIEncapsulationId encapsulation_id,
                                                    unsigned int current_alignment);
RTIBool PlaceCodec_serialized_sample_to_key(PRESTypePluginEndpointData endpoint_data, Position *sample,
                                            RTICdrStream *stream, RTIBool deserialize_encapsulation,
                                            RTIBool deserialize_key, void *endpoint_plugin_qos);

} // extern "C"

#endif
