// CDR stream operations. Room is always measured as "bytes left" from the
// position to _buffer + _bufferLength, so no pointer ever moves past the end.
#include "cdr_stream.h"
#include "cdr_cursor.h"

#include <cstdlib>
#include <cstring>

namespace {

unsigned int gap_to(const RTICdrStream *s, unsigned int alignment)
{
    auto offset = (unsigned int)(s->_currentPosition - s->_relativeBuffer);
    // A mask for the powers of two: a division per member shows in every sample.
    if ((alignment & (alignment - 1)) == 0) return (0u - offset) & (alignment - 1);
    return (alignment - offset % alignment) % alignment;
}

} // namespace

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
    RTICdrCursor cursor(stream);
    return cursor.set_order(stream, id);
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
    RTICdrCursor cursor(stream);
    const bool ok = cursor.put_string(string, maxLength);
    cursor.store(stream);
    return ok;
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
    RTICdrCursor cursor(stream);
    const bool ok = cursor.get_string(*string, maxLength);
    cursor.store(stream);
    return ok;
}

const char *RTICdrStream_copyBytesFrom(void *dst, const char *src, std::size_t n)
{
    std::memcpy(dst, src, n);
    return src + n;
}

char *RTICdrStream_copyBytesTo(char *dst, const void *src, std::size_t n)
{
    std::memcpy(dst, src, n);
    return dst + n;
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
    RTICdrCursor cursor(stream);
    const bool ok = cursor.put_header(stream, id);
    cursor.store(stream);
    return ok;
}

RTIBool RTICdrStream_deserializeEncapsulationHeader(RTICdrStream *stream)
{
    RTICdrCursor cursor(stream);
    const bool ok = cursor.get_header(stream);
    cursor.store(stream);
    return ok;
}
