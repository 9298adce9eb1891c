/* The type plug-in of Accident: sample services (WreckCodecSupport_), the
 * CDR encoding and its sizes, the participant and endpoint hooks, and the
 * table that carries them to the layer (WreckCodec_new). Linked under their
 * plain names. */
#ifndef VT_WRECKCODEC_H
#define VT_WRECKCODEC_H

#include "Accident.h"
#include "cdr_stream.h"
#include "type_plugin.h"

extern "C" {

/* Sample services: a sample on the heap, initialised; NULL on failure. */
Accident *WreckCodecSupport_create_data_w_params(const DDS_TypeAllocationParams_t *alloc_params);
Accident *WreckCodecSupport_create_data_ex(RTIBool allocate_pointers);
Accident *WreckCodecSupport_create_data(void);
void WreckCodecSupport_destroy_data_w_params(Accident *sample, const DDS_TypeDeallocationParams_t *dealloc_params);
void WreckCodecSupport_destroy_data_ex(Accident *sample, RTIBool deallocate_pointers);
void WreckCodecSupport_destroy_data(Accident *sample);
RTIBool WreckCodecSupport_copy_data(Accident *dst, const Accident *src);
/* Description line and one line per member on the log's debug output. */
void WreckCodecSupport_print_data(const Accident *sample, const char *desc, unsigned int indent_level);

/* Participant and endpoint hooks. */
PRESTypePluginParticipantData WreckCodec_on_participant_attached(
    void *registration_data, const PRESTypePluginParticipantInfo *participant_info, RTIBool top_level_registration,
    void *container_plugin_context, DDS_TypeCode *type_code);
void WreckCodec_on_participant_detached(PRESTypePluginParticipantData participant_data);
PRESTypePluginEndpointData WreckCodec_on_endpoint_attached(PRESTypePluginParticipantData participant_data,
                                                           const PRESTypePluginEndpointInfo *endpoint_info,
                                                           RTIBool top_level_registration,
                                                           void *containerPluginContext);
void WreckCodec_on_endpoint_detached(PRESTypePluginEndpointData endpoint_data);
void WreckCodec_return_sample(PRESTypePluginEndpointData endpoint_data, Accident *sample, void *handle);
RTIBool WreckCodec_copy_sample(PRESTypePluginEndpointData endpoint_data, Accident *dst, const Accident *src);

/* CDR encoding. */
RTIBool WreckCodec_serialize(PRESTypePluginEndpointData endpoint_data, const Accident *sample, RTICdrStream *stream,
                             RTIBool serialize_encapsulation, RTIEncapsulationId encapsulation_id,
                             RTIBool serialize_sample, void *endpoint_plugin_qos);
RTIBool WreckCodec_deserialize_sample(PRESTypePluginEndpointData endpoint_data, Accident *sample,
                                      RTICdrStream *stream, RTIBool deserialize_encapsulation,
                                      RTIBool deserialize_sample, void *endpoint_plugin_qos);
RTIBool WreckCodec_deserialize(PRESTypePluginEndpointData endpoint_data, Accident **sample, RTIBool *drop_sample,
                               RTICdrStream *stream, RTIBool deserialize_encapsulation,
                               RTIBool deserialize_sample, void *endpoint_plugin_qos);
RTIBool WreckCodec_skip(PRESTypePluginEndpointData endpoint_data, RTICdrStream *stream,
                        RTIBool skip_encapsulation, RTIBool skip_sample, void *endpoint_plugin_qos);
unsigned int WreckCodec_get_serialized_sample_max_size_ex(PRESTypePluginEndpointData endpoint_data,
                                                          RTIBool *overflow, RTIBool include_encapsulation,
                                                          RTIEncapsulationId encapsulation_id,
                                                          unsigned int current_alignment);
unsigned int WreckCodec_get_serialized_sample_max_size(PRESTypePluginEndpointData endpoint_data,
                                                       RTIBool include_encapsulation,
                                                       RTIEncapsulationId encapsulation_id,
                                                       unsigned int current_alignment);
unsigned int WreckCodec_get_serialized_sample_min_size(PRESTypePluginEndpointData endpoint_data,
                                                       RTIBool include_encapsulation,
                                                       RTIEncapsulationId encapsulation_id,
                                                       unsigned int current_alignment);
unsigned int WreckCodec_get_serialized_sample_size(PRESTypePluginEndpointData endpoint_data,
                                                   RTIBool include_encapsulation,
                                                   RTIEncapsulationId encapsulation_id,
                                                   unsigned int current_alignment, const Accident *sample);

/* The type has no key. */
PRESTypePluginKeyKind WreckCodec_get_key_kind(void);

/* The plug-in table from the layer's heap, and its release. */
PRESTypePlugin *WreckCodec_new(void);
void WreckCodec_delete(PRESTypePlugin *plugin);

} // extern "C"

#endif
