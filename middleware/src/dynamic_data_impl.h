// The representation of a dynamic sample, shared by its decoder and its
// formatter. Private to the layer.
#ifndef VT_DYNAMIC_DATA_IMPL_H
#define VT_DYNAMIC_DATA_IMPL_H

#include <cstdint>
#include <string>
#include <vector>

#include "dynamic_data.h"

namespace vt::dynamic {

// How a member's value is kept and printed. Every kind the facility holds
// maps to one of these in held_form(); adding a primitive kind means one
// case there and one in the decoder's read_value().
enum class Form { Unsupported, Integer, Text };

Form held_form(DDS_TCKind kind);

struct Member {
    const char *name;            // the type code's, which outlives the sample
    const DDS_TypeCode *type;
    std::int64_t integer = 0;    // Form::Integer
    std::string text;            // Form::Text
};

} // namespace vt::dynamic

struct DDS_DynamicData {
    const DDS_TypeCode *type;
    DDS_DynamicDataProperty_t property;
    std::vector<vt::dynamic::Member> members;
};

#endif
