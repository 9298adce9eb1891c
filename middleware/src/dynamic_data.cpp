// Making and freeing dynamic samples; the kinds of member they hold.
#include "dynamic_data_impl.h"

#include <new>

namespace vt::dynamic {

Form held_form(DDS_TCKind kind)
{
    switch (kind) {
    case DDS_TK_LONG: return Form::Integer;
    case DDS_TK_STRING: return Form::Text;
    default: return Form::Unsupported;
    }
}

} // namespace vt::dynamic

namespace {

// A structure whose name and members the formatter can print and whose
// members the decoder can read.
bool holdable(const DDS_TypeCode *type)
{
    if (DDS_TypeCode_kind_of(type) != DDS_TK_STRUCT || !type->_data._name) return false;
    if (type->_data._memberCount && !type->_data._members) return false;
    for (DDS_UnsignedLong i = 0; i < type->_data._memberCount; ++i) {
        const RTICdrTypeCodeMember &m = type->_data._members[i]._data;
        if (!m._name || !m._representation._typeCode) return false;
        if (vt::dynamic::held_form(DDS_TypeCode_kind_of(m._representation._typeCode)) ==
            vt::dynamic::Form::Unsupported)
            return false;
    }
    return true;
}

} // namespace

DDS_DynamicData *DDS_DynamicData_new(const DDS_TypeCode *type, const DDS_DynamicDataProperty_t *property)
{
    if (!type || !property || !holdable(type)) return nullptr;
    auto *self = new (std::nothrow) DDS_DynamicData{type, *property, {}};
    if (!self) return nullptr;
    try {
        self->members.reserve(type->_data._memberCount);
        for (DDS_UnsignedLong i = 0; i < type->_data._memberCount; ++i) {
            const RTICdrTypeCodeMember &m = type->_data._members[i]._data;
            self->members.push_back(vt::dynamic::Member{m._name, m._representation._typeCode, 0, {}});
        }
    } catch (const std::bad_alloc &) {
        delete self;
        return nullptr;
    }
    return self;
}

void DDS_DynamicData_delete(DDS_DynamicData *self)
{
    delete self;
}
