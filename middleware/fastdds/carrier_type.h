// The Fast DDS data type of every registered type: a carrier of the bytes
// that the type's plug-in writes and reads. Writing hands Fast DDS a
// WriteRequest, whose sample the plug-in encodes straight into Fast DDS's
// payload (header and body), with the writer's own endpoint data. Reading
// only notes where the received bytes lie: it never fails, so Fast DDS never
// drops or misreports a sample; the layer decodes from there afterwards.
#ifndef VT_FASTDDS_CARRIER_TYPE_H
#define VT_FASTDDS_CARRIER_TYPE_H

#include <fastdds/dds/topic/TopicDataType.hpp>

#include <cstdint>

#include "type_plugin.h"

namespace vt::fastdds {

// What DataWriter::write receives as its sample.
struct WriteRequest {
    const PRESTypePlugin *plugin;
    PRESTypePluginEndpointData endpoint_data;
    const void *sample;
};

// What DataReader::read and take fill: the payload as it came, in Fast
// DDS's own buffer. Fast DDS's loan of a read holds a reference to the
// payload of each sample it lends, taken ones too, until its return_loan:
// the bytes are valid until then, and no longer. (The type does not say it
// is bounded, so Fast DDS never shares a writer's memory with a reader,
// where the writer could overwrite a lent payload.)
struct RawSample {
    const unsigned char *data = nullptr;
    uint32_t length = 0;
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

} // namespace vt::fastdds

#endif
