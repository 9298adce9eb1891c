// The carrier data type: the plug-in's bytes in, the same bytes out.
#include "carrier_type.h"

#include <fastdds/rtps/common/SerializedPayload.h>

#include <algorithm>

#include "cdr_stream.h"
#include "dds_log.h"

namespace vt::fastdds {

namespace {

uint32_t max_payload_size(const PRESTypePlugin *plugin)
{
    if (!plugin->getSerializedSampleMaxSizeFnc) return 0;
    return plugin->getSerializedSampleMaxSizeFnc(nullptr, TRUE, RTICdrEncapsulation_getNativeCdrEncapsulationId(), 0);
}

} // namespace

CarrierType::CarrierType(const char *type_name, const PRESTypePlugin *plugin) : max_size_(max_payload_size(plugin))
{
    setName(type_name);
    // The first allocation of a payload: the largest encoding when the
    // plug-in knows it, within sane limits.
    m_typeSize = std::clamp<uint32_t>(plugin->getSerializedSampleMaxSizeFnc ? max_size_ : 256u, 4u, 64u * 1024u);
    m_isGetKeyDefined = false;       // keyless: the no-key entity kinds on the wire
    auto_fill_type_object(false);    // peers match on the type name alone
    auto_fill_type_information(false);
}

bool CarrierType::serialize(void *data, eprosima::fastrtps::rtps::SerializedPayload_t *payload)
{
    const auto *request = static_cast<const WriteRequest *>(data);
    RTICdrStream stream;
    RTICdrStream_init(&stream);
    RTICdrStream_set(&stream, reinterpret_cast<char *>(payload->data), payload->max_size);
    // Alignment gaps go out as zeros, never as what the payload held before.
    stream._zeroOnAlign = TRUE;
    if (!request->plugin->serializeFnc(request->endpoint_data, request->sample, &stream, TRUE,
                                       RTICdrEncapsulation_getNativeCdrEncapsulationId(), TRUE, nullptr)) {
        DDSLog_emit(RTI_LOG_BIT_EXCEPTION, DDS_SUBMODULE_MASK_PUBLICATION, "DDSDataWriter::write",
                    &RTI_LOG_ANY_FAILURE_s, "serialize sample");
        return false;
    }
    payload->length = (uint32_t)(stream._currentPosition - stream._buffer);
    // The identifier's low bit tells the body's byte order (1, 3: little-endian).
    payload->encapsulation = (payload->length >= 2 && (payload->data[1] & 1)) ? CDR_LE : CDR_BE;
    return true;
}

bool CarrierType::deserialize(eprosima::fastrtps::rtps::SerializedPayload_t *payload, void *data)
{
    auto *raw = static_cast<RawSample *>(data);
    raw->data = payload->data;
    raw->length = payload->length;
    return true;
}

std::function<uint32_t()> CarrierType::getSerializedSizeProvider(void *data)
{
    const auto *request = static_cast<const WriteRequest *>(data);
    const uint32_t max_size = max_size_;
    return [request, max_size]() -> uint32_t {
        const PRESTypePlugin *plugin = request->plugin;
        uint32_t size = max_size;
        if (plugin->getSerializedSampleSizeFnc) {
            size = plugin->getSerializedSampleSizeFnc(request->endpoint_data, TRUE,
                                                      RTICdrEncapsulation_getNativeCdrEncapsulationId(), 0,
                                                      request->sample);
            // A sample past the type's bounds fails to encode anyway; no
            // need to allocate for it.
            if (max_size > 0) size = std::min(size, max_size);
        }
        return std::max<uint32_t>(size, 4);
    };
}

void *CarrierType::createData()
{
    return new RawSample;
}

void CarrierType::deleteData(void *data)
{
    delete static_cast<RawSample *>(data);
}

bool CarrierType::getKey(void *, eprosima::fastrtps::rtps::InstanceHandle_t *, bool)
{
    return false;
}

} // namespace vt::fastdds
