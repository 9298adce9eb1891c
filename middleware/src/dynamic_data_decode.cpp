// Filling a dynamic sample from a CDR buffer by walking its type code. The
// buffer is outside input: every read goes through the stream's room checks,
// and the first malformed field refuses the whole buffer.
#include "dynamic_data_impl.h"

#include <cstring>
#include <new>

#include "cdr_stream.h"
#include "dds_log.h"

namespace {

const RTILogMessage MALFORMED_CDR_us = {"malformed CDR buffer at byte %u: %s\n"};
constexpr const char *kContext = "DDS_DynamicData_from_cdr_buffer";

// Why a buffer was refused, for the log.
struct Refusal {
    const char *reason = nullptr;
};

bool refuse(Refusal &why, const char *reason)
{
    why.reason = reason;
    return false;
}

// A string: its 4-byte length aligned to 4 (characters and zero, 0 for an
// absent string), then the characters and the zero. A bound of 0 in the
// type code leaves the buffer's end as the only limit.
bool read_string(RTICdrStream &s, const DDS_TypeCode *type, std::string &out, Refusal &why)
{
    std::uint32_t length;
    if (!RTICdrStream_align(&s, 4) || !RTICdrStream_deserialize4Byte(&s, &length))
        return refuse(why, kCdrRefusalEndsBeforeLength);
    if (length == 0) {
        out.clear();
        return true;
    }
    DDS_UnsignedLong bound = type->_data._maximumLength;
    if (bound != 0 && length - 1 > bound) return refuse(why, kCdrRefusalStringOverBound);
    if (!RTICdrStream_checkSize(&s, length)) return refuse(why, kCdrRefusalStringPastBuffer);
    const char *chars = s._currentPosition;
    if (chars[length - 1] != '\0') return refuse(why, kCdrRefusalStringUnterminated);
    out.assign(chars, strnlen(chars, length - 1));
    s._currentPosition += length;
    return true;
}

// One member in the body's byte order; the only place that knows the wire
// form of each kind that held_form() accepts.
bool read_value(RTICdrStream &s, vt::dynamic::Member &m, Refusal &why)
{
    switch (DDS_TypeCode_kind_of(m.type)) {
    case DDS_TK_LONG: {
        DDS_Long v;
        if (!RTICdrStream_deserializeLong(&s, &v)) return refuse(why, kCdrRefusalEndsInsideLong);
        m.integer = v;
        return true;
    }
    case DDS_TK_STRING: return read_string(s, m.type, m.text, why);
    default: return refuse(why, "member kind not held");
    }
}

} // namespace

DDS_ReturnCode_t DDS_DynamicData_from_cdr_buffer(DDS_DynamicData *self, const char *buffer,
                                                 DDS_UnsignedLong length)
{
    if (!self || !buffer) return DDS_RETCODE_BAD_PARAMETER;
    if (self->property.buffer_max_size != 0 && length > self->property.buffer_max_size)
        return DDS_RETCODE_OUT_OF_RESOURCES;
    try {
        // Decode into a copy so that a refused buffer leaves the sample as it was.
        std::vector<vt::dynamic::Member> decoded = self->members;
        RTICdrStream s;
        RTICdrStream_init(&s);
        // The stream only reads here; its buffer pointer is not const.
        RTICdrStream_set(&s, const_cast<char *>(buffer), length);
        Refusal why;
        bool ok;
        if (!RTICdrStream_deserializeEncapsulationHeader(&s)) {
            ok = refuse(why, length < 4 ? kCdrRefusalShortHeader : kCdrRefusalBadIdentifier);
        } else {
            ok = true;
            for (vt::dynamic::Member &m : decoded) {
                m.integer = 0;
                m.text.clear();
                if (!read_value(s, m, why)) {
                    ok = false;
                    break;
                }
            }
        }
        if (!ok) {
            DDSLog_emit(RTI_LOG_BIT_WARN, DDS_SUBMODULE_MASK_DATA, kContext, &MALFORMED_CDR_us,
                        (unsigned int)(s._currentPosition - s._buffer), why.reason);
            return DDS_RETCODE_ERROR;
        }
        self->members.swap(decoded);
        return DDS_RETCODE_OK;
    } catch (const std::bad_alloc &) {
        return DDS_RETCODE_OUT_OF_RESOURCES;
    }
}
