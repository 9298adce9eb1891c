/* Type codes: the run-time description of a type that the layer hands to
 * peers and that the dynamic-data facility walks to decode and print. */
#ifndef VT_TYPE_CODE_H
#define VT_TYPE_CODE_H

#include "dds_types.h"

typedef int DDS_TCKind;
enum {
    DDS_TK_NULL = 0, DDS_TK_SHORT = 1, DDS_TK_LONG = 2, DDS_TK_USHORT = 3,
    DDS_TK_ULONG = 4, DDS_TK_FLOAT = 5, DDS_TK_DOUBLE = 6, DDS_TK_BOOLEAN = 7,
    DDS_TK_CHAR = 8, DDS_TK_OCTET = 9, DDS_TK_STRUCT = 10, DDS_TK_UNION = 11,
    DDS_TK_ENUM = 12, DDS_TK_STRING = 13, DDS_TK_SEQUENCE = 14, DDS_TK_ARRAY = 15,
    DDS_TK_ALIAS = 16, DDS_TK_LONGLONG = 17, DDS_TK_ULONGLONG = 18,
    DDS_TK_LONGDOUBLE = 19, DDS_TK_WCHAR = 20, DDS_TK_WSTRING = 21
};

/* Extensibility flags ORed into a structure's _kind; neither means extensible. */
enum {
    DDS_TK_MUTABLE_EXTENSIBILITY = 8192,
    DDS_TK_FINAL_EXTENSIBILITY = 16384
};
#define DDS_TK_KIND_MASK 0xFF
typedef enum {
    DDS_FINAL_EXTENSIBILITY, DDS_EXTENSIBLE_EXTENSIBILITY, DDS_MUTABLE_EXTENSIBILITY
} DDS_ExtensibilityKind;

/* Member flags: bit 0 key, bit 1 required (a key member is required too). */
enum { DDS_TYPECODE_MEMBER_KEY = 0x1, DDS_TYPECODE_MEMBER_REQUIRED = 0x2 };
enum { DDS_PRIVATE_MEMBER = 0, DDS_PUBLIC_MEMBER = 1 };

struct DDS_TypeCode;

struct RTICdrTypeCodeRepresentation {
    DDS_Long _pid;                 /* member id */
    DDS_TypeCode *_typeCode;       /* member type */
    DDS_Boolean _isPointer;
};

struct RTICdrTypeCodeMember {
    const char *_name;
    RTICdrTypeCodeRepresentation _representation;
    DDS_Boolean _isPointer;
    DDS_Short _bits;               /* -1: not a bit field */
    DDS_Long _ordinal;
    DDS_UnsignedLong _labelsCount;
    DDS_Long _label;
    DDS_Long *_labels;
    DDS_Octet _memberFlags;
    DDS_Short _visibility;
    DDS_UnsignedLong _representationCount;
    RTICdrTypeCodeRepresentation *_representations;
};

struct DDS_TypeCode_Member {
    RTICdrTypeCodeMember _data;
};

struct RTICdrTypeCode {
    DDS_UnsignedLong _kind;        /* DDS_TK_* with the extensibility flags */
    DDS_Boolean _isPointer;
    DDS_Long _default_index;
    const char *_name;
    DDS_TypeCode *_typeCode;       /* base or element type */
    DDS_UnsignedLong _maximumLength;
    DDS_UnsignedLong _dimensionsCount;
    DDS_UnsignedLong *_dimensions;
    DDS_UnsignedLong _memberCount;
    DDS_TypeCode_Member *_members;
    DDS_Short _typeModifier;
};

struct DDS_TypeCode {
    RTICdrTypeCode _data;
};

/* The shared type codes of the primitive kinds. */
extern DDS_TypeCode DDS_g_tc_long;
extern DDS_TypeCode DDS_g_tc_ulong;
extern DDS_TypeCode DDS_g_tc_short;
extern DDS_TypeCode DDS_g_tc_ushort;
extern DDS_TypeCode DDS_g_tc_longlong;
extern DDS_TypeCode DDS_g_tc_ulonglong;
extern DDS_TypeCode DDS_g_tc_octet;
extern DDS_TypeCode DDS_g_tc_boolean;
extern DDS_TypeCode DDS_g_tc_char;
extern DDS_TypeCode DDS_g_tc_float;
extern DDS_TypeCode DDS_g_tc_double;

/* Accessors that read a type code without looking at its layout. */
inline DDS_TCKind DDS_TypeCode_kind_of(const DDS_TypeCode *tc)
{
    return (DDS_TCKind)(tc->_data._kind & DDS_TK_KIND_MASK);
}
DDS_ExtensibilityKind DDS_TypeCode_extensibility_of(const DDS_TypeCode *tc);

#endif
