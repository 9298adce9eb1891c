// The property a caller fills, checked into the format the formatter uses.
#include "print_format.h"

DDS_ReturnCode_t DDS_PrintFormatProperty_to_print_format(const DDS_PrintFormatProperty *property,
                                                         DDS_PrintFormat *format)
{
    if (!property || !format) return DDS_RETCODE_BAD_PARAMETER;
    switch (property->kind) {
    case DDS_DEFAULT_PRINT_FORMAT:
    case DDS_XML_PRINT_FORMAT:
    case DDS_JSON_PRINT_FORMAT: break;
    default: return DDS_RETCODE_BAD_PARAMETER;
    }
    format->kind = property->kind;
    format->pretty_print = property->pretty_print != 0;
    format->enum_as_int = property->enum_as_int != 0;
    format->include_root_elements = property->include_root_elements != 0;
    return DDS_RETCODE_OK;
}
