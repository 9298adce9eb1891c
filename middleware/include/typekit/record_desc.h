/* A record described as data: its members in declaration order, each with
 * its kind, its offset in the record and its name. One description drives
 * every member-wise operation of a type (initialise, release, copy, encode,
 * decode, skip, size, print, type code), so each record type is written once
 * as a table rather than as code. */
#ifndef VT_TYPEKIT_RECORD_DESC_H
#define VT_TYPEKIT_RECORD_DESC_H

#include <cstddef>

namespace vt::typekit {

enum class MemberKind : unsigned char {
    String, /* DDS_Char*: NULL or a 256-byte buffer of DDS_String_alloc */
    Long    /* DDS_Long: 32-bit signed */
};

struct MemberDesc {
    MemberKind kind;
    unsigned short offset;
    const char *name;
};

struct RecordDesc {
    const char *type_name;       /* the name in the type code */
    const MemberDesc *members;
    unsigned int member_count;
    std::size_t record_size;
};

/* Characters of a bounded string member, without its terminating zero. */
constexpr unsigned int kStringMaxChars = 255;
/* Bytes of a bounded string member with its zero: the bound of every
 * string operation of the stream. */
constexpr unsigned int kStringBound = kStringMaxChars + 1;

/* How many members the table Traits::members of a record's traits holds. */
template <class Traits>
constexpr unsigned int member_count = sizeof Traits::members / sizeof Traits::members[0];

/* The description of the record of Traits under type_name, from its table. */
template <class Traits>
constexpr RecordDesc describe(const char *type_name)
{
    return {type_name, Traits::members, member_count<Traits>, sizeof(typename Traits::Record)};
}

template <class T>
inline T &member_at(void *record, const MemberDesc &m)
{
    return *reinterpret_cast<T *>(static_cast<char *>(record) + m.offset);
}

template <class T>
inline const T &member_at(const void *record, const MemberDesc &m)
{
    return *reinterpret_cast<const T *>(static_cast<const char *>(record) + m.offset);
}

} // namespace vt::typekit

#endif
