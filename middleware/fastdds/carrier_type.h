// The Fast DDS data type of every registered type: a carrier of the bytes
// that the type's plug-in writes and reads. Writing hands Fast DDS a
// WriteRequest, whose sample the plug-in encodes straight into Fast DDS's
// payload (header and body), with the writer's own endpoint data. Reading
// only copies the received bytes into a RawSample: it never fails, so Fast
// DDS never drops or misreports a sample; the layer decodes afterwards.
#ifndef VT_FASTDDS_CARRIER_TYPE_H
#define VT_FASTDDS_CARRIER_TYPE_H

#include <fastdds/dds/topic/TopicDataType.hpp>

#include <vector>

#include "type_plugin.h"

namespace vt_fastdds {

// What DataWriter::write receives as its sample.
struct WriteRequest {
    const PRESTypePlugin *plugin;
    PRESTypePluginEndpointData endpoint_data;
    const void *sample;
};

// What DataReader::read and take fill: the payload as it came.
struct RawSample {
    std::vector<unsigned char> bytes;
};

class CarrierType : public eprosima::fastdds::dds::TopicDataType {
public:
    // plugin: the participant's copy of the table, which outlives the type.
    CarrierType(const char *type_name, const PRESTypePlugin *plugin);

    bool serialize(void *data, eprosima::fastrtps::rtps::SerializedPayload_t *payload) override;
    bool deserialize(eprosima::fastrtps::rtps::SerializedPayload_t *payload, void *data) override;
    std::function<uint32_t()> getSerializedSizeProvider(void *data) override;
    void *createData() override;
    void deleteData(void *data) override;
    bool getKey(void *data, eprosima::fastrtps::rtps::InstanceHandle_t *handle, bool force_md5) override;

private:
    // The type's largest encoding with the header, from its plug-in once at
    // registration (0 when the plug-in does not say): the bound of every
    // payload this type asks for.
    uint32_t max_size_;
};

} // namespace vt_fastdds

#endif
