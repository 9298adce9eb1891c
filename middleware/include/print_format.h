/* How a sample is rendered as text: the caller's property and the print
 * format that the dynamic-data formatter works with. */
#ifndef VT_PRINT_FORMAT_H
#define VT_PRINT_FORMAT_H

#include "dds_types.h"

/* A fixed underlying type, so that a property holding any other number can
 * be read and refused. */
enum DDS_PrintFormatKind : int {
    DDS_DEFAULT_PRINT_FORMAT = 0, /* "name: value" lines, strings in double quotes */
    DDS_XML_PRINT_FORMAT = 1,     /* an element per member, text escaped for XML */
    DDS_JSON_PRINT_FORMAT = 2     /* an object, one key per member */
};

/* What the caller asks for. */
struct DDS_PrintFormatProperty {
    DDS_PrintFormatKind kind;
    DDS_Boolean pretty_print;          /* indented lines; otherwise one line */
    DDS_Boolean enum_as_int;           /* enumerators as numbers (no enum kind is held yet) */
    DDS_Boolean include_root_elements; /* the type's name wraps the members */
};

inline constexpr DDS_PrintFormatProperty DDS_PRINT_FORMAT_PROPERTY_DEFAULT = {
    DDS_DEFAULT_PRINT_FORMAT, DDS_BOOLEAN_TRUE, DDS_BOOLEAN_FALSE, DDS_BOOLEAN_TRUE};

/* The checked form of a property that the formatter takes. */
struct DDS_PrintFormat {
    DDS_PrintFormatKind kind;
    bool pretty_print;
    bool enum_as_int;
    bool include_root_elements;
};

/* Makes `format` from `property`: BAD_PARAMETER for a NULL argument or a kind
 * that is none of the three, `format` then unchanged; OK otherwise. */
DDS_ReturnCode_t DDS_PrintFormatProperty_to_print_format(const DDS_PrintFormatProperty *property,
                                                         DDS_PrintFormat *format);

#endif
