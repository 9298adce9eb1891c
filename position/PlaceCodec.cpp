// The Position plug-in: named entry points over the generic plug-in.
#include "PlaceCodec.h"

#include "position_traits.h"
#include "typekit/plugin.h"

using PositionPlugin = vt::typekit::Plugin<PositionTraits>;

Position *PlaceCodecSupport_create_data_w_params(const DDS_TypeAllocationParams_t *alloc_params)
{
    return PositionPlugin::create_data_w_params(alloc_params);
}
Position *PlaceCodecSupport_create_data_ex(RTIBool allocate_pointers)
{
    return PositionPlugin::create_data_ex(allocate_pointers);
}
Position *PlaceCodecSupport_create_data(void) { return PositionPlugin::create_data(); }
void PlaceCodecSupport_destroy_data_w_params(Position *sample, const DDS_TypeDeallocationParams_t *dealloc_params)
{
    PositionPlugin::destroy_data_w_params(sample, dealloc_params);
}
void PlaceCodecSupport_destroy_data_ex(Position *sample, RTIBool deallocate_pointers)
{
    PositionPlugin::destroy_data_ex(sample, deallocate_pointers);
}
void PlaceCodecSupport_destroy_data(Position *sample) { PositionPlugin::destroy_data(sample); }
RTIBool PlaceCodecSupport_copy_data(Position *dst, const Position *src) { return PositionPlugin::copy_data(dst, src); }
void PlaceCodecSupport_print_data(const Position *sample, const char *desc, unsigned int indent_level)
{
    PositionPlugin::print_data(sample, desc, indent_level);
}

PRESTypePluginParticipantData PlaceCodec_on_participant_attached(void *registration_data,
                                                                 const PRESTypePluginParticipantInfo *participant_info,
                                                                 RTIBool top_level_registration,
                                                                 void *container_plugin_context,
                                                                 DDS_TypeCode *type_code)
{
    return PositionPlugin::on_participant_attached(registration_data, participant_info, top_level_registration,
                                                   container_plugin_context, type_code);
}
void PlaceCodec_on_participant_detached(PRESTypePluginParticipantData participant_data)
{
    PositionPlugin::on_participant_detached(participant_data);
}
PRESTypePluginEndpointData PlaceCodec_on_endpoint_attached(PRESTypePluginParticipantData participant_data,
                                                           const PRESTypePluginEndpointInfo *endpoint_info,
                                                           RTIBool top_level_registration, void *containerPluginContext)
{
    return PositionPlugin::on_endpoint_attached(participant_data, endpoint_info, top_level_registration,
                                                containerPluginContext);
}
void PlaceCodec_on_endpoint_detached(PRESTypePluginEndpointData endpoint_data)
{
    PositionPlugin::on_endpoint_detached(endpoint_data);
}
void PlaceCodec_return_sample(PRESTypePluginEndpointData endpoint_data, Position *sample, void *handle)
{
    PositionPlugin::return_sample(endpoint_data, sample, handle);
}
RTIBool PlaceCodec_copy_sample(PRESTypePluginEndpointData endpoint_data, Position *dst, const Position *src)
{
    return PositionPlugin::copy_sample(endpoint_data, dst, src);
}

RTIBool PlaceCodec_serialize(PRESTypePluginEndpointData endpoint_data, const Position *sample, RTICdrStream *stream,
                             RTIBool serialize_encapsulation, RTIEncapsulationId encapsulation_id,
                             RTIBool serialize_sample, void *endpoint_plugin_qos)
{
    return PositionPlugin::serialize(endpoint_data, sample, stream, serialize_encapsulation, encapsulation_id,
                                     serialize_sample, endpoint_plugin_qos);
}
RTIBool PlaceCodec_deserialize_sample(PRESTypePluginEndpointData endpoint_data, Position *sample,
                                      RTICdrStream *stream, RTIBool deserialize_encapsulation,
                                      RTIBool deserialize_sample, void *endpoint_plugin_qos)
{
    return PositionPlugin::deserialize_sample(endpoint_data, sample, stream, deserialize_encapsulation,
                                              deserialize_sample, endpoint_plugin_qos);
}
RTIBool PlaceCodec_deserialize(PRESTypePluginEndpointData endpoint_data, Position **sample, RTIBool *drop_sample,
                               RTICdrStream *stream, RTIBool deserialize_encapsulation, RTIBool deserialize_sample,
                               void *endpoint_plugin_qos)
{
    return PositionPlugin::deserialize(endpoint_data, sample, drop_sample, stream, deserialize_encapsulation,
                                       deserialize_sample, endpoint_plugin_qos);
}
RTIBool PlaceCodec_skip(PRESTypePluginEndpointData endpoint_data, RTICdrStream *stream, RTIBool skip_encapsulation,
                        RTIBool skip_sample, void *endpoint_plugin_qos)
{
    return PositionPlugin::skip(endpoint_data, stream, skip_encapsulation, skip_sample, endpoint_plugin_qos);
}
unsigned int PlaceCodec_get_serialized_sample_max_size_ex(PRESTypePluginEndpointData endpoint_data, RTIBool *overflow,
                                                          RTIBool include_encapsulation,
                                                          RTIEncapsulationId encapsulation_id,
                                                          unsigned int current_alignment)
{
    return PositionPlugin::get_serialized_sample_max_size_ex(endpoint_data, overflow, include_encapsulation,
                                                             encapsulation_id, current_alignment);
}
unsigned int PlaceCodec_get_serialized_sample_max_size(PRESTypePluginEndpointData endpoint_data,
                                                       RTIBool include_encapsulation,
                                                       RTIEncapsulationId encapsulation_id,
                                                       unsigned int current_alignment)
{
    return PositionPlugin::get_serialized_sample_max_size(endpoint_data, include_encapsulation, encapsulation_id,
                                                          current_alignment);
}
unsigned int PlaceCodec_get_serialized_sample_min_size(PRESTypePluginEndpointData endpoint_data,
                                                       RTIBool include_encapsulation,
                                                       RTIEncapsulationId encapsulation_id,
                                                       unsigned int current_alignment)
{
    return PositionPlugin::get_serialized_sample_min_size(endpoint_data, include_encapsulation, encapsulation_id,
                                                          current_alignment);
}
unsigned int PlaceCodec_get_serialized_sample_size(PRESTypePluginEndpointData endpoint_data,
                                                   RTIBool include_encapsulation,
                                                   RTIEncapsulationId encapsulation_id,
                                                   unsigned int current_alignment, const Position *sample)
{
    return PositionPlugin::get_serialized_sample_size(endpoint_data, include_encapsulation, encapsulation_id,
                                                      current_alignment, sample);
}

PRESTypePluginKeyKind PlaceCodec_get_key_kind(void) { return PositionPlugin::get_key_kind(); }

PRESTypePlugin *PlaceCodec_new(void) { return PositionPlugin::new_plugin(); }
void PlaceCodec_delete(PRESTypePlugin *plugin) { PositionPlugin::delete_plugin(plugin); }
