// Default participant and endpoint data of type plug-ins, with the reader's
// sample pool and the writer's buffer pool, and the sample printers.
#include "type_plugin.h"

#include "dds_heap.h"
#include "dds_log.h"

#include <cinttypes>
#include <climits>
#include <mutex>
#include <new>
#include <vector>

// Free samples of one endpoint, made with its constructor and reused.
struct PRESTypePluginSamplePool {
    std::mutex lock;
    std::vector<void *> free;
};

// A free serialization buffer with the size it was allocated with.
struct PRESTypePluginFreeBuffer {
    char *block;
    int length;
};

// Free serialization buffers of one writer.
struct PRESTypePluginBufferPool {
    std::mutex lock;
    std::vector<PRESTypePluginFreeBuffer> free;
    PRESTypePluginGetSerializedSampleMaxSizeFunction max_size;
    PRESTypePluginEndpointData max_size_param;
    PRESTypePluginGetSerializedSampleSizeFunction size;
    PRESTypePluginEndpointData size_param;
};

PRESTypePluginParticipantData PRESTypePluginDefaultParticipantData_new(
    const PRESTypePluginParticipantInfo *participant_info)
{
    auto *data = new (std::nothrow) PRESTypePluginDefaultParticipantData{};
    if (data && participant_info) data->_info = *participant_info;
    return data;
}

void PRESTypePluginDefaultParticipantData_delete(PRESTypePluginParticipantData participant_data)
{
    delete participant_data;
}

PRESTypePluginEndpointData PRESTypePluginDefaultEndpointData_new(
    PRESTypePluginParticipantData participant_data, const PRESTypePluginEndpointInfo *endpoint_info,
    PRESTypePluginDefaultEndpointDataCreateSampleFunction create_sample,
    PRESTypePluginDefaultEndpointDataDestroySampleFunction destroy_sample,
    PRESTypePluginDefaultEndpointDataCreateSampleFunction create_key,
    PRESTypePluginDefaultEndpointDataDestroySampleFunction destroy_key)
{
    if (!create_sample || !destroy_sample) return nullptr;
    auto *data = new (std::nothrow) PRESTypePluginDefaultEndpointData{};
    if (!data) return nullptr;
    data->_samplePool = new (std::nothrow) PRESTypePluginSamplePool;
    if (!data->_samplePool) {
        delete data;
        return nullptr;
    }
    data->_participantData = participant_data;
    data->_endpointKind = endpoint_info ? endpoint_info->endpointKind : PRES_TYPEPLUGIN_ENDPOINT_UNKNOWN;
    data->_createSample = create_sample;
    data->_destroySample = destroy_sample;
    data->_createKey = create_key;
    data->_destroyKey = destroy_key;
    return data;
}

void PRESTypePluginDefaultEndpointData_delete(PRESTypePluginEndpointData endpoint_data)
{
    if (!endpoint_data) return;
    if (endpoint_data->_samplePool) {
        for (void *sample : endpoint_data->_samplePool->free) endpoint_data->_destroySample(sample);
        delete endpoint_data->_samplePool;
    }
    if (endpoint_data->_writerPool) {
        for (const PRESTypePluginFreeBuffer &buffer : endpoint_data->_writerPool->free) delete[] buffer.block;
        delete endpoint_data->_writerPool;
    }
    delete endpoint_data;
}

RTIBool PRESTypePluginDefaultEndpointData_createWriterPool(
    PRESTypePluginEndpointData endpoint_data, const PRESTypePluginEndpointInfo * /*endpoint_info*/,
    PRESTypePluginGetSerializedSampleMaxSizeFunction get_max_size, PRESTypePluginEndpointData max_size_param,
    PRESTypePluginGetSerializedSampleSizeFunction get_size, PRESTypePluginEndpointData size_param)
{
    if (!endpoint_data || !get_max_size || endpoint_data->_writerPool) return FALSE;
    auto *pool = new (std::nothrow) PRESTypePluginBufferPool;
    if (!pool) return FALSE;
    pool->max_size = get_max_size;
    pool->max_size_param = max_size_param;
    pool->size = get_size;
    pool->size_param = size_param;
    endpoint_data->_writerPool = pool;
    return TRUE;
}

void *PRESTypePluginDefaultEndpointData_createSample(PRESTypePluginEndpointData endpoint_data)
{
    return endpoint_data && endpoint_data->_createSample ? endpoint_data->_createSample() : nullptr;
}

void PRESTypePluginDefaultEndpointData_deleteSample(PRESTypePluginEndpointData endpoint_data, void *sample)
{
    if (endpoint_data && endpoint_data->_destroySample && sample) endpoint_data->_destroySample(sample);
}

void *PRESTypePluginDefaultEndpointData_getSample(PRESTypePluginEndpointData endpoint_data, void **handle)
{
    if (!endpoint_data || !endpoint_data->_samplePool) return nullptr;
    void *sample = nullptr;
    {
        std::lock_guard<std::mutex> hold(endpoint_data->_samplePool->lock);
        if (!endpoint_data->_samplePool->free.empty()) {
            sample = endpoint_data->_samplePool->free.back();
            endpoint_data->_samplePool->free.pop_back();
        }
    }
    if (!sample) sample = endpoint_data->_createSample();
    if (handle) *handle = sample;
    return sample;
}

void PRESTypePluginDefaultEndpointData_returnSample(PRESTypePluginEndpointData endpoint_data, void *sample,
                                                    void * /*handle*/)
{
    if (!endpoint_data || !endpoint_data->_samplePool || !sample) return;
    std::lock_guard<std::mutex> hold(endpoint_data->_samplePool->lock);
    try {
        endpoint_data->_samplePool->free.push_back(sample);
    } catch (const std::bad_alloc &) {
        endpoint_data->_destroySample(sample);
    }
}

RTIBool PRESTypePluginDefaultEndpointData_getBuffer(PRESTypePluginEndpointData endpoint_data,
                                                    REDABuffer *buffer, RTIEncapsulationId encapsulation_id,
                                                    const void * /*user_data*/)
{
    if (!endpoint_data || !endpoint_data->_writerPool || !buffer) return FALSE;
    PRESTypePluginBufferPool *pool = endpoint_data->_writerPool;
    const unsigned int size = pool->max_size(pool->max_size_param, TRUE, encapsulation_id, 0);
    if (size > (unsigned int)INT_MAX) return FALSE;
    PRESTypePluginFreeBuffer recycled{nullptr, 0};
    {
        std::lock_guard<std::mutex> hold(pool->lock);
        if (!pool->free.empty()) {
            recycled = pool->free.back();
            pool->free.pop_back();
        }
    }
    // A recycled block goes out with its own length, and only when that
    // holds the size asked now; a smaller one makes way for a new block.
    if (recycled.block && (unsigned int)recycled.length < size) {
        delete[] recycled.block;
        recycled.block = nullptr;
    }
    if (!recycled.block) {
        recycled.block = new (std::nothrow) char[size];
        recycled.length = (int)size;
    }
    if (!recycled.block) return FALSE;
    buffer->pointer = recycled.block;
    buffer->length = recycled.length;
    return TRUE;
}

void PRESTypePluginDefaultEndpointData_returnBuffer(PRESTypePluginEndpointData endpoint_data,
                                                    REDABuffer *buffer, RTIEncapsulationId /*encapsulation_id*/)
{
    if (!endpoint_data || !endpoint_data->_writerPool || !buffer || !buffer->pointer) return;
    std::lock_guard<std::mutex> hold(endpoint_data->_writerPool->lock);
    try {
        endpoint_data->_writerPool->free.push_back({buffer->pointer, buffer->length});
    } catch (const std::bad_alloc &) {
        delete[] buffer->pointer;
    }
    buffer->pointer = nullptr;
    buffer->length = 0;
}

void RTICdrType_printIndent(int indent_level)
{
    for (int i = 0; i < indent_level; ++i) RTILog_debug("   ");
}

void RTICdrType_printString(const char *value, const char *name, int indent_level)
{
    RTICdrType_printIndent(indent_level);
    if (value)
        RTILog_debug("%s: \"%s\"\n", name, value);
    else
        RTILog_debug("%s: NULL\n", name);
}

void RTICdrType_printLong(const DDS_Long *value, const char *name, int indent_level)
{
    RTICdrType_printIndent(indent_level);
    RTILog_debug("%s: %lld\n", name, (long long)*value);
}
