/* Dynamic data: a sample held by its type code alone, filled from a CDR
 * buffer and rendered as text. It serves every record whose type code is a
 * structure of members it can hold (strings and 32-bit signed integers). */
#ifndef VT_DYNAMIC_DATA_H
#define VT_DYNAMIC_DATA_H

#include "dds_types.h"
#include "print_format.h"
#include "type_code.h"

struct DDS_DynamicData; /* opaque */

struct DDS_DynamicDataProperty_t {
    /* Largest CDR buffer that DDS_DynamicData_from_cdr_buffer accepts, in
     * bytes; 0 leaves the type's own bounds as the only limit. */
    DDS_UnsignedLong buffer_max_size;
};

inline constexpr DDS_DynamicDataProperty_t DDS_DYNAMIC_DATA_PROPERTY_DEFAULT = {0};

/* A sample of `type` with every member at its empty value (0, ""). NULL for a
 * NULL argument, for a type code that is not a named structure of named
 * members of the kinds held, and when memory runs out. The type code must
 * outlive the sample. */
DDS_DynamicData *DDS_DynamicData_new(const DDS_TypeCode *type, const DDS_DynamicDataProperty_t *property);

/* Frees a sample of DDS_DynamicData_new; NULL is ignored. */
void DDS_DynamicData_delete(DDS_DynamicData *self);

/* Fills the sample from `length` bytes that begin with the encapsulation
 * header (identifier 0 to 3 selects the body's byte order, the options are
 * not interpreted), followed by the members in declaration order, aligned
 * from the first byte after the header. Bytes after the last member are not
 * looked at. The buffer is read as hostile: nothing past `length` is touched,
 * and a buffer is refused when it ends before the last member, carries
 * another identifier, a string length above the member's bound (or past the
 * buffer) or a string whose last byte is not zero. A string of length 0
 * reads as the empty string.
 *   OK: the sample holds the buffer's members.
 *   BAD_PARAMETER: NULL sample or buffer.
 *   ERROR: the buffer is malformed (reported on the log at warning level).
 *   OUT_OF_RESOURCES: longer than the property's buffer_max_size, or no memory.
 * On any code but OK the sample keeps what it held before. */
DDS_ReturnCode_t DDS_DynamicData_from_cdr_buffer(DDS_DynamicData *self, const char *buffer,
                                                 DDS_UnsignedLong length);

/* Renders the sample as text in `format` (see print_format.h):
 *   default  one "name: value" per line, strings between double quotes as
 *            they stand, integers in decimal; the root is a "Type:" line
 *            with the members indented under it;
 *   XML      <Type> with one child element per member; text escaped (&, <,
 *            >, ", and tab, line feed and carriage return as character
 *            references); characters that XML 1.0 cannot carry become U+FFFD;
 *   JSON     an object, one key per member, strings escaped as JSON requires,
 *            integers as numbers; the root is an object {"Type": {...}}.
 * In XML and JSON a byte that is not part of valid UTF-8 becomes U+FFFD.
 * pretty_print: one element per line, indented three blanks a level, each
 * line ending in a line feed; otherwise the whole text on one line with no
 * line end. include_root_elements decides whether the type's name wraps
 * the members.
 * Sizes: the text needs its length plus the terminating zero.
 *   str NULL: a size query; *str_size becomes the size needed, OK.
 *   *str_size smaller than needed: *str_size becomes the size needed,
 *            str is not written, OUT_OF_RESOURCES.
 *   otherwise the text and its zero are in str, *str_size unchanged, OK.
 * BAD_PARAMETER for a NULL sample, str_size or format; OUT_OF_RESOURCES when
 * memory runs out. */
DDS_ReturnCode_t DDS_DynamicDataFormatter_to_string_w_format(const DDS_DynamicData *self, char *str,
                                                             DDS_UnsignedLong *str_size,
                                                             const DDS_PrintFormat *format);

#endif
