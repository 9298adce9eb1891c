// The writes: a sample goes to Fast DDS as a request that the carrier type
// encodes with the type's plug-in. The instance operations answer as for a
// type without a key: the layer registers keyless types only.
#include "carrier_type.h"
#include "convert.h"
#include "dds_log.h"
#include "impl.h"

namespace fdds = eprosima::fastdds::dds;

using vt::fastdds::to_dds;

// Funnels the three write operations of the public writer into one implementation method, which
// wraps the sample in a request and hands that to Fast DDS in place of the sample itself. Handles
// and times are converted on the way in and the return code on the way out. The instance
// operations stop in this layer: they ignore their arguments and answer with a constant, so they
// neither reach Fast DDS nor change any state.
DDS_ReturnCode_t DDSDataWriter_impl::write(const void *sample, const DDS_InstanceHandle_t &handle,
                                           const DDS_Time_t *timestamp)
{
    if (!sample) {
        DDSLog_emit(RTI_LOG_BIT_EXCEPTION, DDS_SUBMODULE_MASK_PUBLICATION, "DDSDataWriter::write",
                    &DDS_LOG_BAD_PARAMETER_s, "instance_data");
        return DDS_RETCODE_BAD_PARAMETER;
    }
    // The request lives on this stack frame and holds only pointers, so the sample must stay valid
    // and unchanged until the write returns.
    vt::fastdds::WriteRequest request{&topic->registration->plugin, endpoint_data, sample};
    const fdds::InstanceHandle_t fast_handle = vt::fastdds::to_fast(handle);
    // Both fields must match DDS_TIME_INVALID for the time to count as absent; a time that matches
    // in one field only still goes to write_w_timestamp. The null test comes first because
    // write_untypedI passes no time at all.
    if (timestamp && !(timestamp->sec == DDS_TIME_INVALID.sec && timestamp->nanosec == DDS_TIME_INVALID.nanosec))
        return to_dds(fast->write_w_timestamp(&request, fast_handle, vt::fastdds::to_fast(*timestamp)));
    return to_dds(fast->write(&request, fast_handle));
}

DDS_InstanceHandle_t DDSDataWriter::register_instance_untypedI(const void *) { return DDS_HANDLE_NIL; }
DDS_InstanceHandle_t DDSDataWriter::register_instance_w_timestamp_untypedI(const void *, const DDS_Time_t &)
{
    return DDS_HANDLE_NIL;
}
DDS_InstanceHandle_t DDSDataWriter::register_instance_w_params_untypedI(const void *, DDS_WriteParams_t &)
{
    return DDS_HANDLE_NIL;
}
// The refusal is the same for a null instance or a nil handle, as neither is looked at.
DDS_ReturnCode_t DDSDataWriter::unregister_instance_untypedI(const void *, const DDS_InstanceHandle_t &)
{
    return DDS_RETCODE_PRECONDITION_NOT_MET;
}
DDS_ReturnCode_t DDSDataWriter::unregister_instance_w_timestamp_untypedI(const void *, const DDS_InstanceHandle_t &,
                                                                         const DDS_Time_t &)
{
    return DDS_RETCODE_PRECONDITION_NOT_MET;
}
DDS_ReturnCode_t DDSDataWriter::unregister_instance_w_params_untypedI(const void *, DDS_WriteParams_t &)
{
    return DDS_RETCODE_PRECONDITION_NOT_MET;
}

DDS_ReturnCode_t DDSDataWriter::write_untypedI(const void *instance_data, const DDS_InstanceHandle_t &handle)
{
    return _impl->write(instance_data, handle, nullptr);
}

// Passing DDS_TIME_INVALID here gives the same result as write_untypedI.
DDS_ReturnCode_t DDSDataWriter::write_w_timestamp_untypedI(const void *instance_data,
                                                           const DDS_InstanceHandle_t &handle,
                                                           const DDS_Time_t &source_timestamp)
{
    return _impl->write(instance_data, handle, &source_timestamp);
}

DDS_ReturnCode_t DDSDataWriter::write_w_params_untypedI(const void *instance_data, DDS_WriteParams_t &params)
{
    // Only the handle and the source timestamp are read from params, and nothing is written back
    // to it. The address is never null, so DDS_TIME_INVALID is how a caller leaves the time to
    // Fast DDS.
    return _impl->write(instance_data, params.handle, &params.source_timestamp);
}

DDS_ReturnCode_t DDSDataWriter::dispose_untypedI(const void *, const DDS_InstanceHandle_t &)
{
    return DDS_RETCODE_PRECONDITION_NOT_MET;
}
DDS_ReturnCode_t DDSDataWriter::dispose_w_timestamp_untypedI(const void *, const DDS_InstanceHandle_t &,
                                                             const DDS_Time_t &)
{
    return DDS_RETCODE_PRECONDITION_NOT_MET;
}
DDS_ReturnCode_t DDSDataWriter::dispose_w_params_untypedI(const void *, DDS_WriteParams_t &)
{
    return DDS_RETCODE_PRECONDITION_NOT_MET;
}
// The key holder is left untouched, so its contents mean nothing after this call.
DDS_ReturnCode_t DDSDataWriter::get_key_value_untypedI(void *, const DDS_InstanceHandle_t &)
{
    return DDS_RETCODE_PRECONDITION_NOT_MET;
}
// Nil comes back even for a sample already written, so it is no sign that the sample is unknown.
DDS_InstanceHandle_t DDSDataWriter::lookup_instance_untypedI(const void *) { return DDS_HANDLE_NIL; }
