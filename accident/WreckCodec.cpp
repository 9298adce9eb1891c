// The Accident plug-in: named entry points over the generic plug-in.
#include "WreckCodec.h"

#include "accident_traits.h"
#include "typekit/plugin.h"

using AccidentPlugin = vt::typekit::Plugin<AccidentTraits>;

Accident *WreckCodecSupport_create_data_w_params(const DDS_TypeAllocationParams_t *alloc_params)
{
    return AccidentPlugin::create_data_w_params(alloc_params);
}
Accident *WreckCodecSupport_create_data_ex(RTIBool allocate_pointers)
{
    return AccidentPlugin::create_data_ex(allocate_pointers);
}
Accident *WreckCodecSupport_create_data(void) { return AccidentPlugin::create_data(); }
void WreckCodecSupport_destroy_data_w_params(Accident *sample, const DDS_TypeDeallocationParams_t *dealloc_params)
{
    AccidentPlugin::destroy_data_w_params(sample, dealloc_params);
}
void WreckCodecSupport_destroy_data_ex(Accident *sample, RTIBool deallocate_pointers)
{
    AccidentPlugin::destroy_data_ex(sample, deallocate_pointers);
}
void WreckCodecSupport_destroy_data(Accident *sample) { AccidentPlugin::destroy_data(sample); }
RTIBool WreckCodecSupport_copy_data(Accident *dst, const Accident *src) { return AccidentPlugin::copy_data(dst, src); }
void WreckCodecSupport_print_data(const Accident *sample, const char *desc, unsigned int indent_level)
{
    AccidentPlugin::print_data(sample, desc, indent_level);
}

PRESTypePluginParticipantData WreckCodec_on_participant_attached(void *registration_data,
                                                                 const PRESTypePluginParticipantInfo *participant_info,
                                                                 RTIBool top_level_registration,
                                                                 void *container_plugin_context,
                                                                 DDS_TypeCode *type_code)
{
    return AccidentPlugin::on_participant_attached(registration_data, participant_info, top_level_registration,
                                                   container_plugin_context, type_code);
}
void WreckCodec_on_participant_detached(PRESTypePluginParticipantData participant_data)
{
    AccidentPlugin::on_participant_detached(participant_data);
}
PRESTypePluginEndpointData WreckCodec_on_endpoint_attached(PRESTypePluginParticipantData participant_data,
                                                           const PRESTypePluginEndpointInfo *endpoint_info,
                                                           RTIBool top_level_registration, void *containerPluginContext)
{
    return AccidentPlugin::on_endpoint_attached(participant_data, endpoint_info, top_level_registration,
                                                containerPluginContext);
}
void WreckCodec_on_endpoint_detached(PRESTypePluginEndpointData endpoint_data)
{
    AccidentPlugin::on_endpoint_detached(endpoint_data);
}
void WreckCodec_return_sample(PRESTypePluginEndpointData endpoint_data, Accident *sample, void *handle)
{
    AccidentPlugin::return_sample(endpoint_data, sample, handle);
}
RTIBool WreckCodec_copy_sample(PRESTypePluginEndpointData endpoint_data, Accident *dst, const Accident *src)
{
    return AccidentPlugin::copy_sample(endpoint_data, dst, src);
}

RTIBool WreckCodec_serialize(PRESTypePluginEndpointData endpoint_data, const Accident *sample, RTICdrStream *stream,
                             RTIBool serialize_encapsulation, RTIEncapsulationId encapsulation_id,
                             RTIBool serialize_sample, void *endpoint_plugin_qos)
{
    return AccidentPlugin::serialize(endpoint_data, sample, stream, serialize_encapsulation, encapsulation_id,
                                     serialize_sample, endpoint_plugin_qos);
}
RTIBool WreckCodec_deserialize_sample(PRESTypePluginEndpointData endpoint_data, Accident *sample,
                                      RTICdrStream *stream, RTIBool deserialize_encapsulation,
                                      RTIBool deserialize_sample, void *endpoint_plugin_qos)
{
    return AccidentPlugin::deserialize_sample(endpoint_data, sample, stream, deserialize_encapsulation,
                                              deserialize_sample, endpoint_plugin_qos);
}
RTIBool WreckCodec_deserialize(PRESTypePluginEndpointData endpoint_data, Accident **sample, RTIBool *drop_sample,
                               RTICdrStream *stream, RTIBool deserialize_encapsulation, RTIBool deserialize_sample,
                               void *endpoint_plugin_qos)
{
    return AccidentPlugin::deserialize(endpoint_data, sample, drop_sample, stream, deserialize_encapsulation,
                                       deserialize_sample, endpoint_plugin_qos);
}
RTIBool WreckCodec_skip(PRESTypePluginEndpointData endpoint_data, RTICdrStream *stream, RTIBool skip_encapsulation,
                        RTIBool skip_sample, void *endpoint_plugin_qos)
{
    return AccidentPlugin::skip(endpoint_data, stream, skip_encapsulation, skip_sample, endpoint_plugin_qos);
}
unsigned int WreckCodec_get_serialized_sample_max_size_ex(PRESTypePluginEndpointData endpoint_data, RTIBool *overflow,
                                                          RTIBool include_encapsulation,
                                                          RTIEncapsulationId encapsulation_id,
                                                          unsigned int current_alignment)
{
    return AccidentPlugin::get_serialized_sample_max_size_ex(endpoint_data, overflow, include_encapsulation,
                                                             encapsulation_id, current_alignment);
}
unsigned int WreckCodec_get_serialized_sample_max_size(PRESTypePluginEndpointData endpoint_data,
                                                       RTIBool include_encapsulation,
                                                       RTIEncapsulationId encapsulation_id,
                                                       unsigned int current_alignment)
{
    return AccidentPlugin::get_serialized_sample_max_size(endpoint_data, include_encapsulation, encapsulation_id,
                                                          current_alignment);
}
unsigned int WreckCodec_get_serialized_sample_min_size(PRESTypePluginEndpointData endpoint_data,
                                                       RTIBool include_encapsulation,
                                                       RTIEncapsulationId encapsulation_id,
                                                       unsigned int current_alignment)
{
    return AccidentPlugin::get_serialized_sample_min_size(endpoint_data, include_encapsulation, encapsulation_id,
                                                          current_alignment);
}
unsigned int WreckCodec_get_serialized_sample_size(PRESTypePluginEndpointData endpoint_data,
                                                   RTIBool include_encapsulation,
                                                   RTIEncapsulationId encapsulation_id,
                                                   unsigned int current_alignment, const Accident *sample)
{
    return AccidentPlugin::get_serialized_sample_size(endpoint_data, include_encapsulation, encapsulation_id,
                                                      current_alignment, sample);
}

PRESTypePluginKeyKind WreckCodec_get_key_kind(void) { return AccidentPlugin::get_key_kind(); }

PRESTypePlugin *WreckCodec_new(void) { return AccidentPlugin::new_plugin(); }
void WreckCodec_delete(PRESTypePlugin *plugin) { AccidentPlugin::delete_plugin(plugin); }
