// CDR encoding, decoding, skipping, sizing and printing over a record
// description.
#include "typekit/codec_ops.h"

#include "dds_log.h"
#include "typekit/record_ops.h"

#include <cstring>

namespace vt::typekit {

namespace {

inline unsigned int pad4(unsigned int x) { return (4u - x % 4u) % 4u; }
inline unsigned int pad2(unsigned int x) { return x % 2u; }
inline bool valid_encapsulation(RTIEncapsulationId id) { return id <= RTI_CDR_ENCAPSULATION_ID_PL_CDR_LE; }

// An endpoint data's base alignment, which the exact size of one writer's
// samples reads and clears from several threads: each access is atomic.
// Relaxed, since the value orders no other memory.
inline unsigned int load_base_alignment(PRESTypePluginEndpointData endpoint_data)
{
    return __atomic_load_n(&endpoint_data->_baseAlignment, __ATOMIC_RELAXED);
}
inline void clear_base_alignment(PRESTypePluginEndpointData endpoint_data)
{
    __atomic_store_n(&endpoint_data->_baseAlignment, 0u, __ATOMIC_RELAXED);
}

// Passes over the 4 header bytes without reading them: any identifier, and
// the body is then passed over in the stream's own byte order.
bool skip_header(RTICdrStream *stream)
{
    if (!RTICdrStream_align(stream, 4) || !RTICdrStream_checkSize(stream, 4)) return false;
    stream->_currentPosition += 4;
    stream->_tmpRelativeBuffer = stream->_relativeBuffer;
    stream->_relativeBuffer = stream->_currentPosition;
    return true;
}

// A NULL string (length 0) cannot be passed over: RTICdrStream_skipString
// refuses it. A string's terminating zero is not looked at.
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

void codec_empty_members(const MemberDesc *members, unsigned int count, void *sample, unsigned int first)
{
    for (unsigned int i = first; i < count; ++i) {
        const MemberDesc &m = members[i];
        switch (m.kind) {
        case MemberKind::String:
            if (char *s = member_at<char *>(sample, m)) s[0] = '\0';
            break;
        case MemberKind::Long: member_at<DDS_Long>(sample, m) = 0; break;
        }
    }
}

RTIBool codec_skip(const RecordDesc &d, RTICdrStream *stream, RTIBool skip_encapsulation, RTIBool skip_sample)
{
    char *origin = stream->_relativeBuffer;
    if (skip_encapsulation && !skip_header(stream)) return FALSE;
    if (skip_sample && !skip_members(d, stream) && !codec_detail::short_tail_accepted(stream)) return FALSE;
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
    // Gaps count from the base: 0 after a header, else the endpoint's base
    // alignment (a itself without endpoint data).
    unsigned int base = endpoint_data ? load_base_alignment(endpoint_data) : a;
    unsigned int header = 0;
    if (include_encapsulation) {
        if (!valid_encapsulation(id)) return 1;
        header = pad2(a) + 4;
        a = 0;
        // The header restarts the count in the endpoint's data too. The 0 is
        // stored only over another value: the layer makes the base 0, so a
        // writer's threads sizing samples at once only read it.
        if (endpoint_data && base != 0) clear_base_alignment(endpoint_data);
        base = 0;
    }
    const unsigned int start = a;
    for (unsigned int i = 0; i < d.member_count; ++i) {
        const MemberDesc &m = d.members[i];
        a += pad4(a - base) + 4;
        if (m.kind == MemberKind::String) {
            // Measured as the encoder measures it: never past the bound, so
            // a string without its zero inside the buffer is not overrun.
            const char *s = member_at<char *>(sample, m);
            if (s) a += (unsigned int)strnlen(s, kStringBound) + 1;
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

} // namespace vt::typekit
