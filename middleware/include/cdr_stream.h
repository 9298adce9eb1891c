/* The CDR stream: a cursor over a caller's buffer with a byte order and an
 * alignment origin. Every operation checks room against _buffer and
 * _bufferLength before it touches a byte, so no read or write leaves the
 * buffer whatever the data says. */
#ifndef VT_CDR_STREAM_H
#define VT_CDR_STREAM_H

#include <cstdint>
#include <cstring>
#include "dds_types.h"

typedef uint16_t RTIEncapsulationId;

enum {
    RTI_CDR_ENCAPSULATION_ID_CDR_BE = 0,
    RTI_CDR_ENCAPSULATION_ID_CDR_LE = 1,
    RTI_CDR_ENCAPSULATION_ID_PL_CDR_BE = 2,
    RTI_CDR_ENCAPSULATION_ID_PL_CDR_LE = 3
};

enum { RTI_CDR_BIG_ENDIAN = 0, RTI_CDR_LITTLE_ENDIAN = 1 };

struct RTICdrStreamXTypesState {
    RTIBool skipListEndId;
    RTIBool useExtendedId;
    RTIBool unassignable;   /* the sample cannot be assigned to the reader's type */
};

struct RTICdrStream {
    char *_buffer;                 /* start of the buffer */
    char *_relativeBuffer;         /* alignment origin */
    char *_tmpRelativeBuffer;      /* the origin saved while a header is in force */
    unsigned int _bufferLength;    /* bytes in the buffer */
    char *_currentPosition;        /* next byte to read or write */
    int _needByteSwap;             /* body order differs from the host's */
    char _endian;                  /* body order: RTI_CDR_BIG_ENDIAN or _LITTLE_ENDIAN */
    char _nativeEndian;            /* the host's order */
    uint16_t _encapsulationKind;   /* header identifier */
    uint16_t _encapsulationOptions;/* header options */
    RTIBool _zeroOnAlign;          /* write zeros into alignment gaps */
    char *_bitBuffer;
    unsigned int _bitBufferLength;
    RTIBool _dirty;
    void *_userData;
    RTICdrStreamXTypesState _xTypesState;
    const char *_refusal;          /* why a decode refused the bytes (one of the kCdrRefusal texts), or NULL */
};

/* Resets every field: a little-endian (host order) stream with identifier 1,
 * options 0, no buffer, alignment gaps left unwritten. In line, field by
 * field: every sample sets up a stream, and a memset of the whole becomes a
 * `rep stos`, slow to start. (This layer runs on little-endian hosts only.) */
inline void RTICdrStream_init(RTICdrStream *stream)
{
    stream->_buffer = nullptr;
    stream->_relativeBuffer = nullptr;
    stream->_tmpRelativeBuffer = nullptr;
    stream->_bufferLength = 0;
    stream->_currentPosition = nullptr;
    stream->_needByteSwap = 0;
    stream->_endian = RTI_CDR_LITTLE_ENDIAN;
    stream->_nativeEndian = RTI_CDR_LITTLE_ENDIAN;
    stream->_encapsulationKind = RTI_CDR_ENCAPSULATION_ID_CDR_LE;
    stream->_encapsulationOptions = 0;
    stream->_zeroOnAlign = FALSE;
    stream->_bitBuffer = nullptr;
    stream->_bitBufferLength = 0;
    stream->_dirty = FALSE;
    stream->_userData = nullptr;
    stream->_xTypesState = RTICdrStreamXTypesState{};
    stream->_refusal = nullptr;
}

/* Points the stream at a buffer: start, origin and position at `buffer`. */
inline void RTICdrStream_set(RTICdrStream *stream, char *buffer, unsigned int length)
{
    stream->_buffer = buffer;
    stream->_relativeBuffer = buffer;
    stream->_tmpRelativeBuffer = buffer;
    stream->_currentPosition = buffer;
    stream->_bufferLength = buffer ? length : 0;
}

/* The encapsulation identifier of the host's byte order (1, CDR_LE, here). */
RTIEncapsulationId RTICdrEncapsulation_getNativeCdrEncapsulationId(void);

/* Why a decoder refused its bytes: the texts that the layer's decoders (the
 * record codecs and the dynamic-data decoder) name their refusals with. */
inline constexpr const char *kCdrRefusalShortHeader = "buffer shorter than the encapsulation header";
inline constexpr const char *kCdrRefusalBadIdentifier = "encapsulation identifier is not one of 0 to 3";
inline constexpr const char *kCdrRefusalEndsBeforeLength = "buffer ends before a string length";
inline constexpr const char *kCdrRefusalStringOverBound = "string longer than its bound";
inline constexpr const char *kCdrRefusalStringPastBuffer = "string runs past the buffer";
inline constexpr const char *kCdrRefusalStringUnterminated = "string without its terminating zero";
inline constexpr const char *kCdrRefusalEndsInsideLong = "buffer ends inside a 32-bit integer";

/* Why a decode over the stream refused its bytes, for the log of the caller
 * that handed them over: set by a record codec's deserialize when it returns
 * FALSE for the bytes (the decoders' rules are in typekit/codec_ops.h); NULL
 * from RTICdrStream_init on until then, and after a refusal that names no
 * reason. */
inline const char *RTICdrStream_getRefusal(const RTICdrStream *s) { return s->_refusal; }

/* Bytes between the position and the end of the buffer. */
inline unsigned int RTICdrStream_getRemainder(const RTICdrStream *s)
{
    return s->_bufferLength - (unsigned int)(s->_currentPosition - s->_buffer);
}

/* TRUE when n more bytes fit after the position. */
inline RTIBool RTICdrStream_checkSize(const RTICdrStream *s, unsigned int n)
{
    return n <= RTICdrStream_getRemainder(s);
}

/* Moves the position to the next multiple of `alignment` counted from the
 * origin; FALSE, without moving, when the gap does not fit. */
RTIBool RTICdrStream_align(RTICdrStream *stream, int alignment);

/* Selects the body's byte order from an identifier 0..3 and records it in
 * _encapsulationKind; FALSE for any other identifier, stream unchanged. */
RTIBool RTICdrStream_setEncapsulationOrder(RTICdrStream *stream, RTIEncapsulationId id);

/* 4 bytes in the body's order at the position, after a room check (no
 * alignment of their own: callers align first). */
RTIBool RTICdrStream_serialize4Byte(RTICdrStream *stream, const void *value);
RTIBool RTICdrStream_deserialize4Byte(RTICdrStream *stream, void *value);

/* Reads a 32-bit integer: align to 4, then 4 bytes. */
RTIBool RTICdrStream_deserializeLong(RTICdrStream *stream, DDS_Long *value);

/* Writes a string as its 4-byte length (characters and zero, aligned to 4),
 * the characters and the zero; a NULL string is the length 0 alone. FALSE,
 * writing nothing, when it needs more than maxLength bytes; FALSE when the
 * gap, the length or the characters do not fit. */
RTIBool RTICdrStream_serializeString(RTICdrStream *stream, const char *string,
                                     unsigned int maxLength);

/* Reads a string into *string. allocate FALSE: into the buffer that is there
 * (maxLength bytes of room), FALSE when it is NULL. Length 0 gives the empty
 * string. FALSE on a length above maxLength, a last byte that is not zero, or
 * a gap, length or characters past the buffer; the position is then after the
 * length field when it was read, and *string holds the empty string. */
RTIBool RTICdrStream_deserializeStringEx(RTICdrStream *stream, char **string,
                                         unsigned int maxLength, RTIBool allocate);

/* Passes over one string; FALSE on a length of 0 or above maxLength, or when
 * it goes past the buffer (position then after the length field). */
RTIBool RTICdrStream_skipString(RTICdrStream *stream, unsigned int maxLength);

/* The encapsulation header at the position: identifier and options, each most
 * significant byte first. Writing selects the body order from `id`; reading
 * selects it from what it read. Both then move the alignment origin to the
 * first byte after the header, keeping the old one in _tmpRelativeBuffer.
 * FALSE on a bad identifier or when the 4 bytes do not fit. */
RTIBool RTICdrStream_serializeEncapsulationHeader(RTICdrStream *stream, RTIEncapsulationId id);
RTIBool RTICdrStream_deserializeEncapsulationHeader(RTICdrStream *stream);

#endif
