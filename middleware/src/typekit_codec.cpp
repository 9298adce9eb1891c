// CDR encoding, decoding, skipping, sizing and printing over a record
// description.
#include "typekit/codec_ops.h"

#include "cdr_cursor.h"
#include "dds_log.h"
#include "typekit/record_ops.h"

#include <cstring>
#include <new>

namespace typekit {

namespace {

inline unsigned int pad4(unsigned int x) { return (4u - x % 4u) % 4u; }
inline unsigned int pad2(unsigned int x) { return x % 2u; }
inline bool valid_encapsulation(RTIEncapsulationId id) { return id <= RTI_CDR_ENCAPSULATION_ID_PL_CDR_LE; }

// What emptying the sample before reading leaves in the members from
// `first` on: strings empty in their buffers, integers 0.
void empty_members(const RecordDesc &d, void *sample, unsigned int first)
{
    for (unsigned int i = first; i < d.member_count; ++i) {
        const MemberDesc &m = d.members[i];
        switch (m.kind) {
        case MemberKind::String:
            if (char *s = member_at<char *>(sample, m)) s[0] = '\0';
            break;
        case MemberKind::Long: member_at<DDS_Long>(sample, m) = 0; break;
        }
    }
}

// Reads the members in order; false at the first item that cannot be read.
// The sample ends as if it had been emptied first: every member read keeps
// its value, the one that failed and those after it are empty. (Emptying
// only after a failure spares a pass over the sample when all goes well.)
bool read_members(const RecordDesc &d, void *sample, RTICdrCursor &cursor)
{
    unsigned int i = 0;
    for (; i < d.member_count; ++i) {
        const MemberDesc &m = d.members[i];
        bool ok = false;
        switch (m.kind) {
        case MemberKind::String: {
            char *s = member_at<char *>(sample, m);
            ok = s && cursor.get_string(s, kStringBound);
            break;
        }
        case MemberKind::Long: ok = cursor.get_long(&member_at<DDS_Long>(sample, m)); break;
        }
        if (!ok) break;
    }
    if (i == d.member_count) return true;
    empty_members(d, sample, i);
    return false;
}

// Writes the members in order; false at the first item that does not fit or
// a string over the bound, the position where that item left it.
bool write_members(const RecordDesc &d, const void *sample, RTICdrCursor &cursor)
{
    bool ok = true;
    for (unsigned int i = 0; ok && i < d.member_count; ++i) {
        const MemberDesc &m = d.members[i];
        switch (m.kind) {
        case MemberKind::String: ok = cursor.put_string(member_at<char *>(sample, m), kStringBound); break;
        case MemberKind::Long: ok = cursor.put_long(&member_at<DDS_Long>(sample, m)); break;
        }
    }
    return ok;
}

bool skip_members(const RecordDesc &d, RTICdrStream *stream)
{
    for (unsigned int i = 0; i < d.member_count; ++i) {
        switch (d.members[i].kind) {
        case MemberKind::String:
            if (!RTICdrStream_skipString(stream, kStringBound)) return false;
            break;
        case MemberKind::Long:
            if (!RTICdrStream_align(stream, 4) || !RTICdrStream_checkSize(stream, 4)) return false;
            stream->_currentPosition += 4;
            break;
        }
    }
    return true;
}

// A body that stopped with 4 or more bytes left is malformed; with 3 or
// fewer it is a sample whose last members are missing.
inline bool short_tail_accepted(const RTICdrStream *stream) { return RTICdrStream_getRemainder(stream) < 4; }

// Bound sizes: each string counts the given string size, each integer 4,
// every item after its gap to 4.
unsigned int bound_size(const RecordDesc &d, RTIBool include_encapsulation, RTIEncapsulationId id,
                        unsigned int a, unsigned int string_size)
{
    unsigned int header = 0;
    if (include_encapsulation) {
        if (!valid_encapsulation(id)) return 1;
        header = pad2(a) + 4;
        a = 0;
    }
    const unsigned int start = a;
    for (unsigned int i = 0; i < d.member_count; ++i) {
        a += pad4(a) + 4;
        if (d.members[i].kind == MemberKind::String) a += string_size;
    }
    return a - start + header;
}

} // namespace

// The header and the body go through one cursor, put back into the stream
// on every way out, so that a failure leaves the position where the failing
// step left it.
RTIBool codec_serialize(const RecordDesc &d, const void *sample, RTICdrStream *stream,
                        RTIBool serialize_encapsulation, RTIEncapsulationId encapsulation_id,
                        RTIBool serialize_sample)
{
    char *origin = stream->_relativeBuffer;
    RTICdrCursor cursor(stream);
    bool ok = !serialize_encapsulation || cursor.put_header(stream, encapsulation_id);
    if (ok && serialize_sample) ok = sample && write_members(d, sample, cursor);
    cursor.store(stream);
    if (!ok) return FALSE;
    if (serialize_encapsulation) stream->_relativeBuffer = origin;
    return TRUE;
}

RTIBool codec_deserialize_sample(const RecordDesc &d, void *sample, RTICdrStream *stream,
                                 RTIBool deserialize_encapsulation, RTIBool deserialize_sample)
{
    char *origin = stream->_relativeBuffer;
    RTICdrCursor cursor(stream);
    if (deserialize_encapsulation && !cursor.get_header(stream)) {
        cursor.store(stream);
        return FALSE;
    }
    if (deserialize_sample) {
        if (!sample) {
            cursor.store(stream);
            return FALSE;
        }
        try {
            const bool read = read_members(d, sample, cursor);
            cursor.store(stream);
            if (!read && !short_tail_accepted(stream)) return FALSE;
        } catch (const std::bad_alloc &) {
            return FALSE;
        }
    }
    cursor.store(stream);
    if (deserialize_encapsulation) stream->_relativeBuffer = origin;
    return TRUE;
}

RTIBool codec_skip(const RecordDesc &d, RTICdrStream *stream, RTIBool skip_encapsulation, RTIBool skip_sample)
{
    char *origin = stream->_relativeBuffer;
    if (skip_encapsulation) {
        if (!RTICdrStream_align(stream, 4) || !RTICdrStream_checkSize(stream, 4)) return FALSE;
        stream->_currentPosition += 4;
        stream->_tmpRelativeBuffer = stream->_relativeBuffer;
        stream->_relativeBuffer = stream->_currentPosition;
    }
    if (skip_sample && !skip_members(d, stream) && !short_tail_accepted(stream)) return FALSE;
    if (skip_encapsulation) stream->_relativeBuffer = origin;
    return TRUE;
}

unsigned int codec_max_size(const RecordDesc &d, RTIBool include_encapsulation, RTIEncapsulationId id,
                            unsigned int current_alignment)
{
    return bound_size(d, include_encapsulation, id, current_alignment, kStringBound);
}

unsigned int codec_min_size(const RecordDesc &d, RTIBool include_encapsulation, RTIEncapsulationId id,
                            unsigned int current_alignment)
{
    return bound_size(d, include_encapsulation, id, current_alignment, 1);
}

unsigned int codec_size(const RecordDesc &d, PRESTypePluginEndpointData endpoint_data,
                        RTIBool include_encapsulation, RTIEncapsulationId id, unsigned int a,
                        const void *sample)
{
    if (!sample) return 0;
    PRESTypePluginDefaultEndpointData local{};
    if (!endpoint_data) {
        local._baseAlignment = a;
        endpoint_data = &local;
    }
    unsigned int header = 0;
    if (include_encapsulation) {
        if (!valid_encapsulation(id)) return 1;
        header = pad2(a) + 4;
        a = 0;
        endpoint_data->_baseAlignment = 0;
    }
    const unsigned int base = endpoint_data->_baseAlignment;
    const unsigned int start = a;
    for (unsigned int i = 0; i < d.member_count; ++i) {
        const MemberDesc &m = d.members[i];
        a += pad4(a - base) + 4;
        if (m.kind == MemberKind::String) {
            const char *s = member_at<char *>(sample, m);
            if (s) a += (unsigned int)std::strlen(s) + 1;
        }
    }
    return a - start + header;
}

void codec_print(const RecordDesc &d, const void *sample, const char *desc, unsigned int indent_level)
{
    RTICdrType_printIndent((int)indent_level);
    if (desc)
        RTILog_debug("%s:\n", desc);
    else
        RTILog_debug("\n");
    if (!sample) {
        RTILog_debug("NULL\n");
        return;
    }
    const int level = (int)indent_level + 1;
    for (unsigned int i = 0; i < d.member_count; ++i) {
        const MemberDesc &m = d.members[i];
        switch (m.kind) {
        case MemberKind::String: RTICdrType_printString(member_at<char *>(sample, m), m.name, level); break;
        case MemberKind::Long: RTICdrType_printLong(&member_at<DDS_Long>(sample, m), m.name, level); break;
        }
    }
}

} // namespace typekit
