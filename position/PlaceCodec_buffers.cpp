// The Position whole-sample and key functions: named entry points over the
// generic ones.
#include "PlaceCodec_buffers.h"

#include "position_traits.h"
#include "typekit/whole_sample.h"

using PositionWholeSample = vt::typekit::WholeSample<PositionTraits>;

RTIBool PlaceCodec_serialize_to_cdr_buffer(char *buffer, unsigned int *length, const Position *sample)
{
    return PositionWholeSample::serialize_to_cdr_buffer(buffer, length, sample);
}

RTIBool PlaceCodec_deserialize_from_cdr_buffer(Position *sample, const char *buffer, unsigned int length)
{
    return PositionWholeSample::deserialize_from_cdr_buffer(sample, buffer, length);
}

DDS_ReturnCode_t PlaceCodec_data_to_string(const Position *sample, char *str, DDS_UnsignedLong *str_size,
                                           const DDS_PrintFormatProperty *property)
{
    return PositionWholeSample::data_to_string(sample, str, str_size, property);
}

RTIBool PlaceCodec_serialize_key(PRESTypePluginEndpointData endpoint_data, const Position *sample,
                                 RTICdrStream *stream, RTIBool serialize_encapsulation,
                                 RTIEncapsulationId encapsulation_id, RTIBool serialize_key,
                                 void *endpoint_plugin_qos)
{
    return PositionWholeSample::serialize_key(endpoint_data, sample, stream, serialize_encapsulation,
                                              encapsulation_id, serialize_key, endpoint_plugin_qos);
}

RTIBool PlaceCodec_deserialize_key_sample(PRESTypePluginEndpointData endpoint_data, Position *sample,
                                          RTICdrStream *stream, RTIBool deserialize_encapsulation,
                                          RTIBool deserialize_key, void *endpoint_plugin_qos)
{
    return PositionWholeSample::deserialize_key_sample(endpoint_data, sample, stream, deserialize_encapsulation,
                                                       deserialize_key, endpoint_plugin_qos);
}

RTIBool PlaceCodec_deserialize_key(PRESTypePluginEndpointData endpoint_data, Position **sample,
                                   RTIBool *drop_sample, RTICdrStream *stream, RTIBool deserialize_encapsulation,
                                   RTIBool deserialize_key, void *endpoint_plugin_qos)
{
    return PositionWholeSample::deserialize_key(endpoint_data, sample, drop_sample, stream,
                                                deserialize_encapsulation, deserialize_key, endpoint_plugin_qos);
}

unsigned int PlaceCodec_get_serialized_key_max_size_ex(PRESTypePluginEndpointData endpoint_data,
                                                       RTIBool *overflow, RTIBool include_encapsulation,
                                                       RTIEncapsulationId encapsulation_id,
                                                       unsigned int current_alignment)
{
    return PositionWholeSample::get_serialized_key_max_size_ex(endpoint_data, overflow, include_encapsulation,
                                                               encapsulation_id, current_alignment);
}

unsigned int PlaceCodec_get_serialized_key_max_size(PRESTypePluginEndpointData endpoint_data,
                                                    RTIBool include_encapsulation,
                                                    RTIEncapsulationId encapsulation_id,
                                                    unsigned int current_alignment)
{
    return PositionWholeSample::get_serialized_key_max_size(endpoint_data, include_encapsulation, encapsulation_id,
                                                            current_alignment);
}

RTIBool PlaceCodec_serialized_sample_to_key(PRESTypePluginEndpointData endpoint_data, Position *sample,
                                            RTICdrStream *stream, RTIBool deserialize_encapsulation,
                                            RTIBool deserialize_key, void *endpoint_plugin_qos)
{
    return PositionWholeSample::serialized_sample_to_key(endpoint_data, sample, stream, deserialize_encapsulation,
                                                         deserialize_key, endpoint_plugin_qos);
}
