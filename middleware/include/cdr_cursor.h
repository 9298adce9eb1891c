/* A CDR stream's position, end, alignment origin and byte order held in
 * locals for a run of items. A codec takes one from the stream once per
 * sample, moves it over every member and puts the position back, so that the
 * compiler keeps it in registers across the string copies instead of
 * reloading the stream after each one. Each operation behaves exactly as the
 * stream operation of the same name in cdr_stream.h, which is written on it:
 * same room checks, same failures, same position after a failure. */
#ifndef VT_CDR_CURSOR_H
#define VT_CDR_CURSOR_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "cdr_stream.h"

/* Copies n bytes with the C library's copy. Out of line on purpose: with the
 * length bounded by a string bound the compiler would otherwise expand the
 * copy inline as a `rep movs`, whose start-up costs more than copying the
 * short strings of a sample. */
void RTICdrStream_copyBytesI(void *dst, const void *src, std::size_t n);

struct RTICdrCursor {
    char *pos;
    char *end;
    char *origin;
    bool swap;
    bool zero_gaps;

    explicit RTICdrCursor(const RTICdrStream *s)
        : pos(s->_currentPosition), end(s->_buffer + s->_bufferLength), origin(s->_relativeBuffer),
          swap(s->_needByteSwap != 0), zero_gaps(s->_zeroOnAlign != FALSE)
    {
    }

    /* Puts the position back into the stream. */
    void store(RTICdrStream *s) const { s->_currentPosition = pos; }

    unsigned int remainder() const { return (unsigned int)(end - pos); }

    /* RTICdrStream_align for a power of two. */
    bool align(unsigned int a)
    {
        const unsigned int gap = (0u - (unsigned int)(pos - origin)) & (a - 1);
        if (gap > remainder()) return false;
        if (zero_gaps) std::memset(pos, 0, gap);
        pos += gap;
        return true;
    }

    /* RTICdrStream_serialize4Byte and _deserialize4Byte. */
    bool put4(const void *value)
    {
        if (remainder() < 4) return false;
        uint32_t v;
        std::memcpy(&v, value, 4);
        if (swap) v = __builtin_bswap32(v);
        std::memcpy(pos, &v, 4);
        pos += 4;
        return true;
    }

    bool get4(void *value)
    {
        if (remainder() < 4) return false;
        uint32_t v;
        std::memcpy(&v, pos, 4);
        if (swap) v = __builtin_bswap32(v);
        std::memcpy(value, &v, 4);
        pos += 4;
        return true;
    }

    /* RTICdrStream_serializeUnsignedShortBE and _deserializeUnsignedShortBE. */
    bool put_be16(uint16_t value)
    {
        if (remainder() < 2) return false;
        pos[0] = (char)(value >> 8);
        pos[1] = (char)(value & 0xFF);
        pos += 2;
        return true;
    }

    bool get_be16(uint16_t *value)
    {
        if (remainder() < 2) return false;
        auto *p = reinterpret_cast<const unsigned char *>(pos);
        *value = (uint16_t)((p[0] << 8) | p[1]);
        pos += 2;
        return true;
    }

    /* RTICdrStream_setEncapsulationOrder, the cursor's byte order with it. */
    bool set_order(RTICdrStream *s, RTIEncapsulationId id)
    {
        if (id > RTI_CDR_ENCAPSULATION_ID_PL_CDR_LE) return false;
        // 0 and 2 are big-endian, 1 and 3 little-endian.
        const char endian = (id & 1) ? RTI_CDR_LITTLE_ENDIAN : RTI_CDR_BIG_ENDIAN;
        if (s->_endian != endian) {
            s->_endian = endian;
            s->_needByteSwap = endian != s->_nativeEndian;
        }
        s->_encapsulationKind = id;
        swap = s->_needByteSwap != 0;
        return true;
    }

    /* RTICdrStream_serializeEncapsulationHeader: the order from `id`, its
     * two fields, and the new alignment origin after them (the old one kept
     * in _tmpRelativeBuffer), in the stream and the cursor. The position
     * stays in the cursor until store(). */
    bool put_header(RTICdrStream *s, RTIEncapsulationId id)
    {
        if (!set_order(s, id) || !put_be16(s->_encapsulationKind) || !put_be16(s->_encapsulationOptions))
            return false;
        move_origin(s);
        return true;
    }

    /* RTICdrStream_deserializeEncapsulationHeader, likewise. */
    bool get_header(RTICdrStream *s)
    {
        uint16_t kind, options;
        if (!get_be16(&kind)) return false;
        s->_encapsulationKind = kind;
        if (!get_be16(&options)) return false;
        s->_encapsulationOptions = options;
        if (!set_order(s, kind)) return false;
        move_origin(s);
        return true;
    }

    void move_origin(RTICdrStream *s)
    {
        s->_tmpRelativeBuffer = s->_relativeBuffer;
        s->_relativeBuffer = pos;
        origin = pos;
    }

    /* A 32-bit integer: align to 4, then 4 bytes. */
    bool put_long(const void *value) { return align(4) && put4(value); }
    bool get_long(void *value) { return align(4) && get4(value); }

    /* RTICdrStream_serializeString. */
    bool put_string(const char *string, unsigned int max_length)
    {
        uint32_t length = 0;
        if (string) {
            const std::size_t chars = strnlen(string, max_length);
            if (chars + 1 > max_length) return false;
            length = (uint32_t)(chars + 1);
        }
        if (!align(4) || !put4(&length)) return false;
        if (length > remainder()) return false;
        if (length) RTICdrStream_copyBytesI(pos, string, length);
        pos += length;
        return true;
    }

    /* RTICdrStream_deserializeStringEx into an existing buffer of
     * max_length bytes. */
    bool get_string(char *target, unsigned int max_length)
    {
        // A refused string leaves the member empty: never a copy without its
        // zero. (A string read brings its zero along in the copy.)
        uint32_t length;
        if (!align(4) || !get4(&length)) {
            target[0] = '\0';
            return false;
        }
        if (length == 0 || length > max_length || length > remainder() || pos[length - 1] != '\0') {
            target[0] = '\0';
            return length == 0;
        }
        // A short string, the common case, moves as one fixed 16-byte copy
        // when the target and the buffer both have that much room: cheaper
        // than a call into the C library. The bytes after its zero are of no
        // meaning in the target.
        if (length <= kShortCopy && max_length >= kShortCopy && remainder() >= kShortCopy)
            std::memcpy(target, pos, kShortCopy);
        else
            RTICdrStream_copyBytesI(target, pos, length);
        pos += length;
        return true;
    }

    static constexpr unsigned int kShortCopy = 16;
};

#endif
