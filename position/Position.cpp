// The Position record: its members as data, its type code and its record
// functions over the generic ones.
#include "Position.h"

#include <cstddef>

#include "position_traits.h"
#include "typekit/record_ops.h"
#include "typekit/type_code_builder.h"

// The typed reader hands the middleware this element size for the stride
// through a sequence's buffer.
static_assert(sizeof(Position) == 56, "Position is 56 bytes on x86-64");

const char *PositionTYPENAME = "Position";

namespace {

constexpr vt::typekit::RecordDesc kDesc = vt::typekit::describe<PositionTraits>("Position");

vt::typekit::StaticTypeCode<vt::typekit::member_count<PositionTraits>> g_typecode;

} // namespace

const vt::typekit::RecordDesc &PositionTraits::desc() { return kDesc; }

DDS_TypeCode *Position_get_typecode(void) { return g_typecode.get(kDesc); }

RTIBool Position_initialize(Position *sample) { return vt::typekit::record_initialize(kDesc, sample); }

RTIBool Position_initialize_ex(Position *sample, RTIBool allocatePointers, RTIBool allocateMemory)
{
    return vt::typekit::record_initialize_ex(kDesc, sample, allocatePointers, allocateMemory);
}

RTIBool Position_initialize_w_params(Position *sample, const DDS_TypeAllocationParams_t *allocParams)
{
    return vt::typekit::record_initialize_w_params(kDesc, sample, allocParams);
}

void Position_finalize(Position *sample) { vt::typekit::record_finalize(kDesc, sample); }

void Position_finalize_ex(Position *sample, RTIBool deletePointers)
{
    vt::typekit::record_finalize_ex(kDesc, sample, deletePointers);
}

void Position_finalize_w_params(Position *sample, const DDS_TypeDeallocationParams_t *deallocParams)
{
    vt::typekit::record_finalize_w_params(kDesc, sample, deallocParams);
}

void Position_finalize_optional_members(Position *, RTIBool) {}

RTIBool Position_copy(Position *dst, const Position *src) { return vt::typekit::record_copy(kDesc, dst, src); }
