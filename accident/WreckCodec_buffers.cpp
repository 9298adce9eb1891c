// The Accident whole-sample and key functions: named entry points over the
// generic ones.
#include "WreckCodec_buffers.h"

#include "accident_traits.h"
#include "typekit/whole_sample.h"

using AccidentWholeSample = vt::typekit::WholeSample<AccidentTraits>;

RTIBool WreckCodec_serialize_to_cdr_buffer(char *buffer, unsigned int *length, const Accident *sample)
{
    return AccidentWholeSample::serialize_to_cdr_buffer(buffer, length, sample);
}

RTIBool WreckCodec_deserialize_from_cdr_buffer(Accident *sample, const char *buffer, unsigned int length)
{
    return AccidentWholeSample::deserialize_from_cdr_buffer(sample, buffer, length);
}

DDS_ReturnCode_t WreckCodec_data_to_string(const Accident *sample, char *str, DDS_UnsignedLong *str_size,
                                           const DDS_PrintFormatProperty *property)
{
    return AccidentWholeSample::data_to_string(sample, str, str_size, property);
}

RTIBool WreckCodec_serialize_key(PRESTypePluginEndpointData endpoint_data, const Accident *sample,
                                 RTICdrStream *stream, RTIBool serialize_encapsulation,
                                 RTIEncapsulationId encapsulation_id, RTIBool serialize_key,
                                 void *endpoint_plugin_qos)
{
    return AccidentWholeSample::serialize_key(endpoint_data, sample, stream, serialize_encapsulation,
                                              encapsulation_id, serialize_key, endpoint_plugin_qos);
}

RTIBool WreckCodec_deserialize_key_sample(PRESTypePluginEndpointData endpoint_data, Accident *sample,
                                          RTICdrStream *stream, RTIBool deserialize_encapsulation,
                                          RTIBool deserialize_key, void *endpoint_plugin_qos)
{
    return AccidentWholeSample::deserialize_key_sample(endpoint_data, sample, stream, deserialize_encapsulation,
                                                       deserialize_key, endpoint_plugin_qos);
}

RTIBool WreckCodec_deserialize_key(PRESTypePluginEndpointData endpoint_data, Accident **sample,
                                   RTIBool *drop_sample, RTICdrStream *stream, RTIBool deserialize_encapsulation,
                                   RTIBool deserialize_key, void *endpoint_plugin_qos)
{
    return AccidentWholeSample::deserialize_key(endpoint_data, sample, drop_sample, stream,
                                                deserialize_encapsulation, deserialize_key, endpoint_plugin_qos);
}

unsigned int WreckCodec_get_serialized_key_max_size_ex(PRESTypePluginEndpointData endpoint_data,
                                                       RTIBool *overflow, RTIBool include_encapsulation,
                                                       RTIEncapsulationId encapsulation_id,
                                                       unsigned int current_alignment)
{
    return AccidentWholeSample::get_serialized_key_max_size_ex(endpoint_data, overflow, include_encapsulation,
                                                               encapsulation_id, current_alignment);
}

unsigned int WreckCodec_get_serialized_key_max_size(PRESTypePluginEndpointData endpoint_data,
                                                    RTIBool include_encapsulation,
                                                    RTIEncapsulationId encapsulation_id,
                                                    unsigned int current_alignment)
{
    return AccidentWholeSample::get_serialized_key_max_size(endpoint_data, include_encapsulation, encapsulation_id,
                                                            current_alignment);
}

RTIBool WreckCodec_serialized_sample_to_key(PRESTypePluginEndpointData endpoint_data, Accident *sample,
                                            RTICdrStream *stream, RTIBool deserialize_encapsulation,
                                            RTIBool deserialize_key, void *endpoint_plugin_qos)
{
    return AccidentWholeSample::serialized_sample_to_key(endpoint_data, sample, stream, deserialize_encapsulation,
                                                         deserialize_key, endpoint_plugin_qos);
}
