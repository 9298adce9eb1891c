/* The type code of a record, made from its description on first use and
 * read-only afterwards: an extensible structure whose members are required,
 * public, numbered from 0, strings bounded at 255 characters, each string
 * member with a string type code of its own. */
#ifndef VT_TYPEKIT_TYPE_CODE_BUILDER_H
#define VT_TYPEKIT_TYPE_CODE_BUILDER_H

#include <mutex>
#include "type_code.h"
#include "typekit/record_desc.h"

namespace vt::typekit {

/* Fills tc, its member table and one string type code per member slot. */
void type_code_fill(const RecordDesc &d, DDS_TypeCode *tc, DDS_TypeCode_Member *members,
                    DDS_TypeCode *string_codes);

/* Static storage for the type code of a record of N members. */
template <unsigned int N>
class StaticTypeCode {
public:
    DDS_TypeCode *get(const RecordDesc &d)
    {
        static_assert(N > 0, "a record has members");
        std::call_once(once_, [&] { type_code_fill(d, &tc_, members_, strings_); });
        return &tc_;
    }

private:
    std::once_flag once_;
    DDS_TypeCode tc_{};
    DDS_TypeCode_Member members_[N]{};
    DDS_TypeCode strings_[N]{};
};

} // namespace vt::typekit

#endif
