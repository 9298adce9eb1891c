/* The CDR encoding of a record over its description: optional encapsulation
 * header, then the members in order, strings bounded at 255 characters,
 * integers aligned to 4. Nothing is allocated; strings are read into the
 * buffers the sample holds.
 *
 * Encoding and decoding are templates over a record's traits, whose
 * `members` table is a compile-time constant: each member's kind and offset
 * are then known where it is encoded, the member loop is unrolled, and an
 * item right after a 32-bit integer skips the alignment it cannot need. The
 * other operations walk the table at run time.
 *
 * The decoders' rules. Three decoders read this encoding and accept
 * different inputs on purpose; a rule is named as in the code.
 *
 *   input                          deserialize             skip                    dynamic data
 *                                  (codec_deserialize_     (codec_skip)            (DDS_DynamicData_
 *                                  sample)                                         from_cdr_buffer)
 *   -----------------------------  ----------------------  ----------------------  ----------------------
 *   header identifier not 0 to 3   refused                 accepted: skip_header   refused
 *                                                          does not read it
 *   header's byte order            the body's order        not used: the body in   the body's order
 *                                                          the stream's own order
 *                                                          (skip_header)
 *   where the header is read       at the position         aligned to 4 first      at the position
 *   first item that cannot be      accepted, the members   accepted                refused: no short
 *   read leaves 3 or fewer bytes   not read empty                                  tail here
 *   (short_tail_accepted)
 *   ... leaves 4 or more bytes     refused                 refused                 refused
 *   string of length 0 (NULL)      the empty string        cannot be passed over   the empty string
 *                                  (get_string)            (RTICdrStream_
 *                                                          skipString)
 *   string without its zero        refused                 accepted: the zero is   refused
 *                                                          not looked at
 *   string over 255 characters     refused                 refused                 refused over the type
 *                                                                                  code's bound
 *   bytes after the last member    not looked at           not looked at           not looked at
 *   why a buffer was refused       in the stream:          not named               on the log, at warning
 *                                  RTICdrStream_                                   level
 *                                  getRefusal
 *
 * "Refused" in deserialize and skip is always under the short tail rule: a
 * string over its bound or without its zero that leaves 3 or fewer bytes
 * after its length is accepted as a missing member. The reasons are the
 * kCdrRefusal texts of cdr_stream.h, the same in deserialize and in the
 * dynamic-data decoder. */
#ifndef VT_TYPEKIT_CODEC_OPS_H
#define VT_TYPEKIT_CODEC_OPS_H

#include <cstddef>
#include <utility>

#include "detail/cdr_cursor.h"
#include "cdr_stream.h"
#include "type_plugin.h"
#include "typekit/record_desc.h"

namespace vt::typekit {

/* Empties the members from `first` on, as emptying the sample before
 * reading would have left them: strings empty in their buffers, integers 0. */
void codec_empty_members(const MemberDesc *members, unsigned int count, void *sample, unsigned int first);

namespace codec_detail {

// Member I starts on a multiple of 4 when it follows an integer: the
// integer was aligned and is 4 bytes long.
template <class Traits, std::size_t I>
constexpr bool starts_aligned()
{
    if constexpr (I == 0)
        return false;
    else
        return Traits::members[I - 1].kind == MemberKind::Long;
}

template <class Traits, std::size_t I>
inline bool write_member(const void *sample, RTICdrCursor &cursor)
{
    constexpr MemberDesc m = Traits::members[I];
    constexpr bool aligned = starts_aligned<Traits, I>();
    if constexpr (m.kind == MemberKind::String)
        return cursor.put_string<aligned>(member_at<char *>(sample, m), kStringBound);
    else
        return cursor.put_long<aligned>(&member_at<DDS_Long>(sample, m));
}

template <class Traits, std::size_t I>
inline bool read_member(void *sample, RTICdrCursor &cursor)
{
    constexpr MemberDesc m = Traits::members[I];
    constexpr bool aligned = starts_aligned<Traits, I>();
    if constexpr (m.kind == MemberKind::String) {
        char *s = member_at<char *>(sample, m);
        return s && cursor.get_string<aligned>(s, kStringBound);
    } else {
        return cursor.get_long<aligned>(&member_at<DDS_Long>(sample, m));
    }
}

// Writes the members in order; false at the first item that does not fit or
// a string over the bound, the position where that item left it.
template <class Traits, std::size_t... I>
inline bool write_members(const void *sample, RTICdrCursor &cursor, std::index_sequence<I...>)
{
    return (write_member<Traits, I>(sample, cursor) && ...);
}

// Reads the members in order up to the first item that cannot be read;
// returns how many were read. (The count is set on a failure only, so the
// way through a good sample carries no counter.)
template <class Traits, std::size_t... I>
inline unsigned int read_members(void *sample, RTICdrCursor &cursor, std::index_sequence<I...>)
{
    unsigned int read = sizeof...(I);
    (void)((read_member<Traits, I>(sample, cursor) || (read = I, false)) && ...);
    return read;
}

// A body that stopped with 4 or more bytes left is malformed; with 3 or
// fewer it is a sample whose last members are missing.
inline bool short_tail_accepted(const RTICdrStream *stream) { return RTICdrStream_getRemainder(stream) < 4; }

} // namespace codec_detail

/* Header (when asked) and body (when asked); FALSE at the first item that
 * does not fit or a string over the bound, what was written staying. The
 * header and the body go through one cursor, put back into the stream on
 * every way out, so that a failure leaves the position where the failing
 * step left it. */
template <class Traits>
inline RTIBool codec_serialize(const void *sample, RTICdrStream *stream, RTIBool serialize_encapsulation,
                               RTIEncapsulationId encapsulation_id, RTIBool serialize_sample)
{
    using namespace codec_detail;
    char *origin = stream->_relativeBuffer;
    RTICdrCursor cursor(stream);
    bool ok = !serialize_encapsulation || cursor.put_header(stream, encapsulation_id);
    if (ok && serialize_sample)
        ok = sample && write_members<Traits>(sample, cursor, std::make_index_sequence<member_count<Traits>>{});
    cursor.store(stream);
    if (!ok) return FALSE;
    if (serialize_encapsulation) stream->_relativeBuffer = origin;
    return TRUE;
}

/* Reads the members in order. A body that ends early with 3 or fewer bytes
 * left is accepted (the members not reached stay empty); any other failure
 * is FALSE, with the reason in the stream (RTICdrStream_getRefusal). The
 * sample ends as if it had been emptied first: every member read keeps its
 * value, the one that failed and those after it are empty. (Emptying only
 * after a failure spares a pass over the sample when all goes well.) */
template <class Traits>
inline RTIBool codec_deserialize_sample(void *sample, RTICdrStream *stream, RTIBool deserialize_encapsulation,
                                        RTIBool deserialize_sample)
{
    using namespace codec_detail;
    constexpr unsigned int count = member_count<Traits>;
    char *origin = stream->_relativeBuffer;
    RTICdrCursor cursor(stream);
    if (deserialize_encapsulation && !cursor.get_header(stream)) {
        cursor.store_refused(stream);
        return FALSE;
    }
    if (deserialize_sample) {
        if (!sample) {
            cursor.store(stream);
            return FALSE;
        }
        const unsigned int read = read_members<Traits>(sample, cursor, std::make_index_sequence<count>{});
        cursor.store(stream);
        if (read != count) {
            codec_empty_members(Traits::members, count, sample, read);
            if (!short_tail_accepted(stream)) {
                cursor.store_refused(stream);
                return FALSE;
            }
        }
    }
    cursor.store(stream);
    if (deserialize_encapsulation) stream->_relativeBuffer = origin;
    return TRUE;
}

/* Passes over an encoded sample under the same short-tail rule; a string of
 * length 0 cannot be passed over. */
RTIBool codec_skip(const RecordDesc &d, RTICdrStream *stream, RTIBool skip_encapsulation, RTIBool skip_sample);

/* Largest and smallest encodings from current_alignment on (1 for a bad
 * identifier with the header). */
unsigned int codec_max_size(const RecordDesc &d, RTIBool include_encapsulation,
                            RTIEncapsulationId encapsulation_id, unsigned int current_alignment);
unsigned int codec_min_size(const RecordDesc &d, RTIBool include_encapsulation,
                            RTIEncapsulationId encapsulation_id, unsigned int current_alignment);

/* Exact size of this sample's encoding, each string bounded as the encoder
 * bounds it; gaps count from 0 after a header, else from the endpoint data's
 * base alignment (current_alignment when NULL). With the header the endpoint
 * data's base alignment becomes 0, stored only where it is not 0 already;
 * it is read and stored atomically, so concurrent calls on one endpoint
 * are safe. */
unsigned int codec_size(const RecordDesc &d, PRESTypePluginEndpointData endpoint_data,
                        RTIBool include_encapsulation, RTIEncapsulationId encapsulation_id,
                        unsigned int current_alignment, const void *sample);

/* One description line, then one line per member, through RTILog_debug. */
void codec_print(const RecordDesc &d, const void *sample, const char *desc, unsigned int indent_level);

} // namespace vt::typekit

#endif
