/* A CDR stream's position, end, alignment origin and byte order held in
 * locals for a run of items. A codec takes one from the stream once per
 * sample, moves it over every member and puts the position back, so that the
 * compiler keeps it in registers across the string copies instead of
 * reloading the stream after each one. Each operation behaves exactly as the
 * stream operation of the same name in cdr_stream.h, which is written on it:
 * same room checks, same failures, same position after a failure. */
#ifndef VT_DETAIL_CDR_CURSOR_H
#define VT_DETAIL_CDR_CURSOR_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "cdr_stream.h"

/* Copies n bytes with the C library's copy and returns src + n (a reader's
 * next position) or dst + n (a writer's), so that the caller keeps nothing
 * across the call. Out of line on purpose: with the length bounded by a
 * string bound the compiler would otherwise expand the copy inline as a
 * `rep movs`, whose start-up costs more than copying the strings of a
 * sample. */
const char *RTICdrStream_copyBytesFrom(void *dst, const char *src, std::size_t n);
char *RTICdrStream_copyBytesTo(char *dst, const void *src, std::size_t n);

/* The operations a codec runs per item are forced in line: a codec over a
 * long member list otherwise grows past the compiler's inlining budget and
 * pays a call per integer. */
struct RTICdrCursor {
    char *pos;
    char *end;
    char *origin;
    bool swap;
    bool zero_gaps;
    const char *refusal;   /* why the last item read was refused (a kCdrRefusal text), or NULL */

    explicit RTICdrCursor(const RTICdrStream *s)
        : pos(s->_currentPosition), end(s->_buffer + s->_bufferLength), origin(s->_relativeBuffer),
          swap(s->_needByteSwap != 0), zero_gaps(s->_zeroOnAlign != FALSE), refusal(nullptr)
    {
    }

    /* Puts the position back into the stream. */
    void store(RTICdrStream *s) const { s->_currentPosition = pos; }

    /* The same after a refused read, with the reason for the refusal. */
    void store_refused(RTICdrStream *s) const
    {
        store(s);
        s->_refusal = refusal;
    }

    /* Notes why a read is refused; false, for the refusing return. */
    bool refuse(const char *why)
    {
        refusal = why;
        return false;
    }

    unsigned int remainder() const { return (unsigned int)(end - pos); }

    /* RTICdrStream_align for a power of two. */
    [[gnu::always_inline]] bool align(unsigned int a)
    {
        const unsigned int gap = (0u - (unsigned int)(pos - origin)) & (a - 1);
        if (gap > remainder()) return false;
        if (zero_gaps) std::memset(pos, 0, gap);
        pos += gap;
        return true;
    }

    /* RTICdrStream_serialize4Byte and _deserialize4Byte. */
    [[gnu::always_inline]] bool put4(const void *value)
    {
        if (remainder() < 4) return false;
        uint32_t v;
        std::memcpy(&v, value, 4);
        if (swap) v = __builtin_bswap32(v);
        std::memcpy(pos, &v, 4);
        pos += 4;
        return true;
    }

    [[gnu::always_inline]] bool get4(void *value)
    {
        if (remainder() < 4) return false;
        uint32_t v;
        std::memcpy(&v, pos, 4);
        if (swap) v = __builtin_bswap32(v);
        std::memcpy(value, &v, 4);
        pos += 4;
        return true;
    }

    /* 2 bytes most significant first: the encapsulation header's fields. */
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
        if (!get_be16(&kind)) return refuse(kCdrRefusalShortHeader);
        s->_encapsulationKind = kind;
        if (!get_be16(&options)) return refuse(kCdrRefusalShortHeader);
        s->_encapsulationOptions = options;
        if (!set_order(s, kind)) return refuse(kCdrRefusalBadIdentifier);
        move_origin(s);
        return true;
    }

    void move_origin(RTICdrStream *s)
    {
        s->_tmpRelativeBuffer = s->_relativeBuffer;
        s->_relativeBuffer = pos;
        origin = pos;
    }

    /* A 32-bit integer: align to 4, then 4 bytes. Aligned is for a caller
     * that knows the position is on a multiple of 4 already (an item right
     * after a 32-bit one): the gap is then 0 and is not worked out. */
    template <bool Aligned = false>
    [[gnu::always_inline]] bool put_long(const void *value)
    {
        return (Aligned || align(4)) && put4(value);
    }

    template <bool Aligned = false>
    [[gnu::always_inline]] bool get_long(void *value)
    {
        return (Aligned || align(4)) && get4(value);
    }

    /* RTICdrStream_serializeString; Aligned as for put_long. */
    template <bool Aligned = false>
    [[gnu::always_inline]] bool put_string(const char *string, unsigned int max_length)
    {
        uint32_t length = 0;
        if (string) {
            const std::size_t chars = strnlen(string, max_length);
            if (chars + 1 > max_length) return false;
            length = (uint32_t)(chars + 1);
        }
        if (!(Aligned || align(4)) || !put4(&length)) return false;
        if (length > remainder()) return false;
        pos = copy_exact(pos, string, length);
        return true;
    }

    /* RTICdrStream_deserializeStringEx into an existing buffer of
     * max_length bytes; Aligned as for put_long. A NULL string (length 0)
     * reads as the empty string. */
    template <bool Aligned = false>
    [[gnu::always_inline]] bool get_string(char *target, unsigned int max_length)
    {
        // A refused string leaves the member empty: never a copy without its
        // zero. (A string read brings its zero along in the copy.)
        uint32_t length;
        if (!(Aligned || align(4)) || !get4(&length)) return refuse_string(target, kCdrRefusalEndsBeforeLength);
        if (length == 0) {
            target[0] = '\0';
            return true;
        }
        if (length > max_length) return refuse_string(target, kCdrRefusalStringOverBound);
        if (length > remainder()) return refuse_string(target, kCdrRefusalStringPastBuffer);
        if (pos[length - 1] != '\0') return refuse_string(target, kCdrRefusalStringUnterminated);
        // The bytes after the zero are of no meaning in the target, so the
        // copy may move up to max_length bytes where the buffer has them.
        const unsigned int room = max_length < remainder() ? max_length : remainder();
        pos = const_cast<char *>(copy_string(target, pos, length, room));
        return true;
    }

    /* A refused string: the member emptied, the reason noted. */
    bool refuse_string(char *target, const char *why)
    {
        target[0] = '\0';
        return refuse(why);
    }

    /* Copies the n bytes of a string, zero included, from src to dst, where
     * both have `room` bytes (room >= n), and returns src + n. A string of up
     * to 16 bytes, the common case, moves as one fixed 16-byte copy when the
     * room allows: cheaper than any copy sized by n. Bytes past n may then be
     * written in dst, within room. A long string goes to the C library
     * through a call that hands back the position after it, so that nothing
     * on the way to the next item waits on values kept across the call. */
    [[gnu::always_inline]] static const char *copy_string(char *dst, const char *src, unsigned int n,
                                                          unsigned int room)
    {
        if (n <= kShortCopy && room >= kShortCopy) {
            std::memcpy(dst, src, kShortCopy);
            return src + n;
        }
        if (n > kInlineCopy) return RTICdrStream_copyBytesFrom(dst, src, n);
        copy_short(dst, src, n);
        return src + n;
    }

    /* Copies exactly n bytes, touching no byte of either side past them (a
     * sample's string may sit at the very end of its memory), and returns
     * dst + n; a long run goes to the C library as in copy_string. */
    [[gnu::always_inline]] static char *copy_exact(char *dst, const char *src, unsigned int n)
    {
        if (n > kInlineCopy) return RTICdrStream_copyBytesTo(dst, src, n);
        copy_short(dst, src, n);
        return dst + n;
    }

    /* n bytes, 0 to kInlineCopy, as two overlapping fixed copies in line. */
    [[gnu::always_inline]] static void copy_short(char *dst, const char *src, unsigned int n)
    {
        if (n >= 16)
            copy_ends<16>(dst, src, n);
        else if (n >= 8)
            copy_ends<8>(dst, src, n);
        else if (n >= 4)
            copy_ends<4>(dst, src, n);
        else if (n > 0)
            copy_ends<1>(dst, src, n), dst[n / 2] = src[n / 2];
    }

    /* The first and the last W bytes of n (W <= n <= 2 W): all n of them. */
    template <unsigned int W>
    static void copy_ends(char *dst, const char *src, unsigned int n)
    {
        char head[W], tail[W];
        std::memcpy(head, src, W);
        std::memcpy(tail, src + n - W, W);
        std::memcpy(dst, head, W);
        std::memcpy(dst + n - W, tail, W);
    }

    static constexpr unsigned int kShortCopy = 16;
    static constexpr unsigned int kInlineCopy = 32;
};

#endif
