/* Basic value types of the DDS layer: booleans, integers, return codes and
 * the allocation parameters that type plug-ins and samples are made with. */
#ifndef VT_DDS_TYPES_H
#define VT_DDS_TYPES_H

#include <cstddef>
#include <cstdint>

typedef unsigned char DDS_Boolean;   /* 8-bit boolean of records and QoS */
typedef int RTIBool;                 /* integer boolean of plug-in functions */
typedef char DDS_Char;
typedef unsigned char DDS_Octet;
typedef int16_t DDS_Short;
typedef uint16_t DDS_UnsignedShort;
typedef int32_t DDS_Long;
typedef uint32_t DDS_UnsignedLong;
typedef int64_t DDS_LongLong;
typedef uint64_t DDS_UnsignedLongLong;
typedef float DDS_Float;
typedef double DDS_Double;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#define DDS_BOOLEAN_TRUE ((DDS_Boolean)1)
#define DDS_BOOLEAN_FALSE ((DDS_Boolean)0)

typedef int DDS_ReturnCode_t;
enum {
    DDS_RETCODE_OK = 0,
    DDS_RETCODE_ERROR = 1,
    DDS_RETCODE_UNSUPPORTED = 2,
    DDS_RETCODE_BAD_PARAMETER = 3,
    DDS_RETCODE_PRECONDITION_NOT_MET = 4,
    DDS_RETCODE_OUT_OF_RESOURCES = 5,
    DDS_RETCODE_NOT_ENABLED = 6,
    DDS_RETCODE_IMMUTABLE_POLICY = 7,
    DDS_RETCODE_INCONSISTENT_POLICY = 8,
    DDS_RETCODE_ALREADY_DELETED = 9,
    DDS_RETCODE_TIMEOUT = 10,
    DDS_RETCODE_NO_DATA = 11,
    DDS_RETCODE_ILLEGAL_OPERATION = 12
};

/* How a sample's members are allocated when it is initialised. */
struct DDS_TypeAllocationParams_t {
    DDS_Boolean allocate_pointers;
    DDS_Boolean allocate_optional_members;
    DDS_Boolean allocate_memory;
};

/* How a sample's members are released when it is finalised. */
struct DDS_TypeDeallocationParams_t {
    DDS_Boolean delete_pointers;
    DDS_Boolean delete_optional_members;
};

/* The element parameters a sequence keeps: the same fields. */
typedef DDS_TypeAllocationParams_t DDS_SeqElementTypeAllocationParams_t;
typedef DDS_TypeDeallocationParams_t DDS_SeqElementTypeDeallocationParams_t;

inline constexpr DDS_TypeAllocationParams_t DDS_TYPE_ALLOCATION_PARAMS_DEFAULT = {1, 0, 1};
inline constexpr DDS_TypeDeallocationParams_t DDS_TYPE_DEALLOCATION_PARAMS_DEFAULT = {1, 1};

#endif
