/* The type plug-in of Position: sample services (PlaceCodecSupport_), the
 * CDR encoding and its sizes, the participant and endpoint hooks, and the
 * table that carries them to the layer (PlaceCodec_new). Linked under their
 * plain names. */
#ifndef VT_PLACECODEC_H
#define VT_PLACECODEC_H

#include "Position.h"
#include "cdr_stream.h"
#include "type_plugin.h"

extern "C" {

/* Sample services: a sample on the heap, initialised; NULL on failure. */
Position *PlaceCodecSupport_create_data_w_params(const DDS_TypeAllocationParams_t *alloc_params);
Position *PlaceCodecSupport_create_data_ex(RTIBool allocate_pointers);
Position *PlaceCodecSupport_create_data(void);
void PlaceCodecSupport_destroy_data_w_params(Position *sample, const DDS_TypeDeallocationParams_t *dealloc_params);
void PlaceCodecSupport_destroy_data_ex(Position *sample, RTIBool deallocate_pointers);
void PlaceCodecSupport_destroy_data(Position *sample);
RTIBool PlaceCodecSupport_copy_data(Position *dst, const Position *src);
/* Description line and one line per member on the log's debug output. */
void PlaceCodecSupport_print_data(const Position *sample, const char *desc, unsigned int indent_level);

/* Participant and endpoint hooks. */
PRESTypePluginParticipantData PlaceCodec_on_participant_attached(
    void *registration_data, const PRESTypePluginParticipantInfo *participant_info, RTIBool top_level_registration,
    void *container_plugin_context, DDS_TypeCode *type_code);
void PlaceCodec_on_participant_detached(PRESTypePluginParticipantData participant_data);
PRESTypePluginEndpointData PlaceCodec_on_endpoint_attached(PRESTypePluginParticipantData participant_data,
                                                           const PRESTypePluginEndpointInfo *endpoint_info,
                                                           RTIBool top_level_registration,
                                                           void *containerPluginContext);
void PlaceCodec_on_endpoint_detached(PRESTypePluginEndpointData endpoint_data);
void PlaceCodec_return_sample(PRESTypePluginEndpointData endpoint_data, Position *sample, void *handle);
RTIBool PlaceCodec_copy_sample(PRESTypePluginEndpointData endpoint_data, Position *dst, const Position *src);

/* CDR encoding. */
RTIBool PlaceCodec_serialize(PRESTypePluginEndpointData endpoint_data, const Position *sample, RTICdrStream *stream,
                             RTIBool serialize_encapsulation, RTIEncapsulationId encapsulation_id,
                             RTIBool serialize_sample, void *endpoint_plugin_qos);
RTIBool PlaceCodec_deserialize_sample(PRESTypePluginEndpointData endpoint_data, Position *sample,
                                      RTICdrStream *stream, RTIBool deserialize_encapsulation,
                                      RTIBool deserialize_sample, void *endpoint_plugin_qos);
RTIBool PlaceCodec_deserialize(PRESTypePluginEndpointData endpoint_data, Position **sample, RTIBool *drop_sample,
                               RTICdrStream *stream, RTIBool deserialize_encapsulation,
                               RTIBool deserialize_sample, void *endpoint_plugin_qos);
RTIBool PlaceCodec_skip(PRESTypePluginEndpointData endpoint_data, RTICdrStream *stream,
                        RTIBool skip_encapsulation, RTIBool skip_sample, void *endpoint_plugin_qos);
unsigned int PlaceCodec_get_serialized_sample_max_size_ex(PRESTypePluginEndpointData endpoint_data,
                                                          RTIBool *overflow, RTIBool include_encapsulation,
                                                          RTIEncapsulationId encapsulation_id,
                                                          unsigned int current_alignment);
unsigned int PlaceCodec_get_serialized_sample_max_size(PRESTypePluginEndpointData endpoint_data,
                                                       RTIBool include_encapsulation,
                                                       RTIEncapsulationId encapsulation_id,
                                                       unsigned int current_alignment);
unsigned int PlaceCodec_get_serialized_sample_min_size(PRESTypePluginEndpointData endpoint_data,
                                                       RTIBool include_encapsulation,
                                                       RTIEncapsulationId encapsulation_id,
                                                       unsigned int current_alignment);
unsigned int PlaceCodec_get_serialized_sample_size(PRESTypePluginEndpointData endpoint_data,
                                                   RTIBool include_encapsulation,
                                                   RTIEncapsulationId encapsulation_id,
                                                   unsigned int current_alignment, const Position *sample);

/* The type has no key. */
PRESTypePluginKeyKind PlaceCodec_get_key_kind(void);

/* The plug-in table from the layer's heap, and its release. */
PRESTypePlugin *PlaceCodec_new(void);
void PlaceCodec_delete(PRESTypePlugin *plugin);

} // extern "C"

#endif
