// CDR stream operations. Room is always measured as "bytes left" from the
// position to _buffer + _bufferLength, so no pointer ever moves past the end.
#include "cdr_stream.h"

#include <cstdlib>
#include <cstring>

namespace {

// This layer runs on little-endian hosts only (x86-64).
constexpr char kNativeEndian = RTI_CDR_LITTLE_ENDIAN;

unsigned int gap_to(const RTICdrStream *s, unsigned int alignment)
{
    auto offset = (unsigned int)(s->_currentPosition - s->_relativeBuffer);
    return (alignment - offset % alignment) % alignment;
}

} // namespace

void RTICdrStream_init(RTICdrStream *stream)
{
    std::memset(stream, 0, sizeof *stream);
    stream->_endian = kNativeEndian;
    stream->_nativeEndian = kNativeEndian;
    stream->_needByteSwap = 0;
    stream->_encapsulationKind = RTI_CDR_ENCAPSULATION_ID_CDR_LE;
    stream->_encapsulationOptions = 0;
    stream->_zeroOnAlign = FALSE;
}

void RTICdrStream_set(RTICdrStream *stream, char *buffer, unsigned int length)
{
    stream->_buffer = buffer;
    stream->_relativeBuffer = buffer;
    stream->_tmpRelativeBuffer = buffer;
    stream->_currentPosition = buffer;
    stream->_bufferLength = buffer ? length : 0;
}

RTIEncapsulationId RTICdrEncapsulation_getNativeCdrEncapsulationId(void)
{
    return RTI_CDR_ENCAPSULATION_ID_CDR_LE;
}

RTIBool RTICdrStream_align(RTICdrStream *stream, int alignment)
{
    if (alignment <= 1) return TRUE;
    unsigned int gap = gap_to(stream, (unsigned int)alignment);
    if (!RTICdrStream_checkSize(stream, gap)) return FALSE;
    if (stream->_zeroOnAlign) std::memset(stream->_currentPosition, 0, gap);
    stream->_currentPosition += gap;
    return TRUE;
}

RTIBool RTICdrStream_setEncapsulationOrder(RTICdrStream *stream, RTIEncapsulationId id)
{
    char endian;
    switch (id) {
    case RTI_CDR_ENCAPSULATION_ID_CDR_BE:
    case RTI_CDR_ENCAPSULATION_ID_PL_CDR_BE: endian = RTI_CDR_BIG_ENDIAN; break;
    case RTI_CDR_ENCAPSULATION_ID_CDR_LE:
    case RTI_CDR_ENCAPSULATION_ID_PL_CDR_LE: endian = RTI_CDR_LITTLE_ENDIAN; break;
    default: return FALSE;
    }
    if (stream->_endian != endian) {
        stream->_endian = endian;
        stream->_needByteSwap = endian != stream->_nativeEndian;
    }
    stream->_encapsulationKind = id;
    return TRUE;
}

RTIBool RTICdrStream_serializeUnsignedShortBE(RTICdrStream *stream, uint16_t value)
{
    if (!RTICdrStream_checkSize(stream, 2)) return FALSE;
    stream->_currentPosition[0] = (char)(value >> 8);
    stream->_currentPosition[1] = (char)(value & 0xFF);
    stream->_currentPosition += 2;
    return TRUE;
}

RTIBool RTICdrStream_deserializeUnsignedShortBE(RTICdrStream *stream, uint16_t *value)
{
    if (!RTICdrStream_checkSize(stream, 2)) return FALSE;
    auto *p = reinterpret_cast<const unsigned char *>(stream->_currentPosition);
    *value = (uint16_t)((p[0] << 8) | p[1]);
    stream->_currentPosition += 2;
    return TRUE;
}

RTIBool RTICdrStream_serializeLong(RTICdrStream *stream, const DDS_Long *value)
{
    return RTICdrStream_align(stream, 4) && RTICdrStream_serialize4Byte(stream, value);
}

RTIBool RTICdrStream_deserializeLong(RTICdrStream *stream, DDS_Long *value)
{
    return RTICdrStream_align(stream, 4) && RTICdrStream_deserialize4Byte(stream, value);
}

RTIBool RTICdrStream_serializeString(RTICdrStream *stream, const char *string, unsigned int maxLength)
{
    uint32_t length = 0;
    if (string) {
        std::size_t chars = strnlen(string, maxLength);
        if (chars + 1 > maxLength) return FALSE;
        length = (uint32_t)(chars + 1);
    }
    if (!RTICdrStream_align(stream, 4) || !RTICdrStream_serialize4Byte(stream, &length)) return FALSE;
    if (!RTICdrStream_checkSize(stream, length)) return FALSE;
    if (length) std::memcpy(stream->_currentPosition, string, length);
    stream->_currentPosition += length;
    return TRUE;
}

RTIBool RTICdrStream_deserializeStringEx(RTICdrStream *stream, char **string, unsigned int maxLength,
                                         RTIBool allocate)
{
    if (!string) return FALSE;
    if (!*string) {
        if (!allocate || maxLength == 0) return FALSE;
        *string = static_cast<char *>(std::calloc(maxLength, 1));
        if (!*string) return FALSE;
    }
    char *target = *string;
    uint32_t length;
    if (!RTICdrStream_align(stream, 4) || !RTICdrStream_deserialize4Byte(stream, &length)) {
        target[0] = '\0';
        return FALSE;
    }
    // A refused string leaves the member empty: never a copy without its zero.
    target[0] = '\0';
    if (length == 0) return TRUE;
    if (length > maxLength || !RTICdrStream_checkSize(stream, length)) return FALSE;
    if (stream->_currentPosition[length - 1] != '\0') return FALSE;
    std::memcpy(target, stream->_currentPosition, length);
    stream->_currentPosition += length;
    return TRUE;
}

RTIBool RTICdrStream_skipString(RTICdrStream *stream, unsigned int maxLength)
{
    uint32_t length;
    if (!RTICdrStream_align(stream, 4) || !RTICdrStream_deserialize4Byte(stream, &length)) return FALSE;
    if (length == 0 || length > maxLength || !RTICdrStream_checkSize(stream, length)) return FALSE;
    stream->_currentPosition += length;
    return TRUE;
}

RTIBool RTICdrStream_serializeEncapsulationHeader(RTICdrStream *stream, RTIEncapsulationId id)
{
    if (!RTICdrStream_setEncapsulationOrder(stream, id)) return FALSE;
    if (!RTICdrStream_serializeUnsignedShortBE(stream, stream->_encapsulationKind) ||
        !RTICdrStream_serializeUnsignedShortBE(stream, stream->_encapsulationOptions))
        return FALSE;
    stream->_tmpRelativeBuffer = stream->_relativeBuffer;
    stream->_relativeBuffer = stream->_currentPosition;
    return TRUE;
}

RTIBool RTICdrStream_deserializeEncapsulationHeader(RTICdrStream *stream)
{
    if (!RTICdrStream_deserializeUnsignedShortBE(stream, &stream->_encapsulationKind) ||
        !RTICdrStream_deserializeUnsignedShortBE(stream, &stream->_encapsulationOptions))
        return FALSE;
    if (!RTICdrStream_setEncapsulationOrder(stream, stream->_encapsulationKind)) return FALSE;
    stream->_tmpRelativeBuffer = stream->_relativeBuffer;
    stream->_relativeBuffer = stream->_currentPosition;
    return TRUE;
}
