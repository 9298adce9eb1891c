// The shared type codes of the primitive kinds.
#include "type_code.h"

namespace {
constexpr DDS_TypeCode primitive(DDS_TCKind kind)
{
    return DDS_TypeCode{{(DDS_UnsignedLong)kind, 0, -1, nullptr, nullptr, 0, 0, nullptr, 0, nullptr, 0}};
}
} // namespace

DDS_TypeCode DDS_g_tc_long = primitive(DDS_TK_LONG);
DDS_TypeCode DDS_g_tc_ulong = primitive(DDS_TK_ULONG);
DDS_TypeCode DDS_g_tc_short = primitive(DDS_TK_SHORT);
DDS_TypeCode DDS_g_tc_ushort = primitive(DDS_TK_USHORT);
DDS_TypeCode DDS_g_tc_longlong = primitive(DDS_TK_LONGLONG);
DDS_TypeCode DDS_g_tc_ulonglong = primitive(DDS_TK_ULONGLONG);
DDS_TypeCode DDS_g_tc_octet = primitive(DDS_TK_OCTET);
DDS_TypeCode DDS_g_tc_boolean = primitive(DDS_TK_BOOLEAN);
DDS_TypeCode DDS_g_tc_char = primitive(DDS_TK_CHAR);
DDS_TypeCode DDS_g_tc_float = primitive(DDS_TK_FLOAT);
DDS_TypeCode DDS_g_tc_double = primitive(DDS_TK_DOUBLE);

DDS_ExtensibilityKind DDS_TypeCode_extensibility_of(const DDS_TypeCode *tc)
{
    if (tc->_data._kind & DDS_TK_FINAL_EXTENSIBILITY) return DDS_FINAL_EXTENSIBILITY;
    if (tc->_data._kind & DDS_TK_MUTABLE_EXTENSIBILITY) return DDS_MUTABLE_EXTENSIBILITY;
    return DDS_EXTENSIBLE_EXTENSIBILITY;
}
