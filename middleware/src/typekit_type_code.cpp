// Type codes made from record descriptions.
#include "typekit/type_code_builder.h"

namespace vt::typekit {

void type_code_fill(const RecordDesc &d, DDS_TypeCode *tc, DDS_TypeCode_Member *members,
                    DDS_TypeCode *string_codes)
{
    for (unsigned int i = 0; i < d.member_count; ++i) {
        RTICdrTypeCodeMember &m = members[i]._data;
        m = RTICdrTypeCodeMember{};
        m._name = d.members[i].name;
        m._representation._pid = (DDS_Long)i;
        m._isPointer = 0;
        m._bits = -1;
        m._ordinal = 0;
        m._memberFlags = DDS_TYPECODE_MEMBER_REQUIRED;
        m._visibility = DDS_PUBLIC_MEMBER;
        m._representationCount = 1;
        switch (d.members[i].kind) {
        case MemberKind::String: {
            RTICdrTypeCode &s = string_codes[i]._data;
            s = RTICdrTypeCode{};
            s._kind = DDS_TK_STRING;
            s._default_index = -1;
            s._maximumLength = kStringMaxChars;
            m._representation._typeCode = &string_codes[i];
            break;
        }
        case MemberKind::Long: m._representation._typeCode = &DDS_g_tc_long; break;
        }
    }
    RTICdrTypeCode &t = tc->_data;
    t = RTICdrTypeCode{};
    t._kind = DDS_TK_STRUCT; /* neither final nor mutable: extensible */
    t._isPointer = 0;
    t._default_index = -1;
    t._name = d.type_name;
    t._memberCount = d.member_count;
    t._members = members;
    t._typeModifier = 0;
}

} // namespace vt::typekit
