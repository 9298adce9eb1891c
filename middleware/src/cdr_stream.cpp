// CDR stream operations. Room is always measured as "bytes left" from the
// position to _buffer + _bufferLength, so no pointer ever moves past the end.
#include "cdr_stream.h"
#include "detail/cdr_cursor.h"

#include <cstdlib>
#include <cstring>

namespace {

// Runs one cursor operation at the stream's position and puts the position
// back: every stream operation that moves is written on the cursor's, so the
// two behave alike by construction.
template <class Op>
RTIBool on_cursor(RTICdrStream *stream, Op op)
{
    RTICdrCursor cursor(stream);
    const bool ok = op(cursor);
    cursor.store(stream);
    return ok;
}

} // namespace

RTIEncapsulationId RTICdrEncapsulation_getNativeCdrEncapsulationId(void)
{
    return RTI_CDR_ENCAPSULATION_ID_CDR_LE;
}

RTIBool RTICdrStream_align(RTICdrStream *stream, int alignment)
{
    if (alignment <= 1) return TRUE;
    const auto a = (unsigned int)alignment;
    if ((a & (a - 1)) == 0) return on_cursor(stream, [a](RTICdrCursor &c) { return c.align(a); });
    // CDR aligns to powers of two only; any other alignment is still honoured.
    const auto offset = (unsigned int)(stream->_currentPosition - stream->_relativeBuffer);
    const unsigned int gap = (a - offset % a) % a;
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

RTIBool RTICdrStream_serialize4Byte(RTICdrStream *stream, const void *value)
{
    return on_cursor(stream, [value](RTICdrCursor &c) { return c.put4(value); });
}

RTIBool RTICdrStream_deserialize4Byte(RTICdrStream *stream, void *value)
{
    return on_cursor(stream, [value](RTICdrCursor &c) { return c.get4(value); });
}

RTIBool RTICdrStream_deserializeLong(RTICdrStream *stream, DDS_Long *value)
{
    return on_cursor(stream, [value](RTICdrCursor &c) { return c.get_long(value); });
}

RTIBool RTICdrStream_serializeString(RTICdrStream *stream, const char *string, unsigned int maxLength)
{
    return on_cursor(stream, [=](RTICdrCursor &c) { return c.put_string(string, maxLength); });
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
    return on_cursor(stream, [=](RTICdrCursor &c) { return c.get_string(target, maxLength); });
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
    return on_cursor(stream, [=](RTICdrCursor &c) { return c.put_header(stream, id); });
}

RTIBool RTICdrStream_deserializeEncapsulationHeader(RTICdrStream *stream)
{
    return on_cursor(stream, [=](RTICdrCursor &c) { return c.get_header(stream); });
}
