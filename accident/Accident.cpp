// The Accident record: its members as data, its type code and its record
// functions over the generic ones.
#include "Accident.h"

#include <cstddef>

#include "accident_traits.h"
#include "typekit/record_ops.h"
#include "typekit/type_code_builder.h"

// The typed reader hands the middleware this element size for the stride
// through a sequence's buffer.
static_assert(sizeof(Accident) == 32, "Accident is 32 bytes on x86-64");

const char *AccidentTYPENAME = "Accident";

namespace {

constexpr vt::typekit::RecordDesc kDesc = vt::typekit::describe<AccidentTraits>("Accident");

vt::typekit::StaticTypeCode<vt::typekit::member_count<AccidentTraits>> g_typecode;

} // namespace

const vt::typekit::RecordDesc &AccidentTraits::desc() { return kDesc; }

DDS_TypeCode *Accident_get_typecode(void) { return g_typecode.get(kDesc); }

RTIBool Accident_initialize(Accident *sample) { return vt::typekit::record_initialize(kDesc, sample); }

RTIBool Accident_initialize_ex(Accident *sample, RTIBool allocatePointers, RTIBool allocateMemory)
{
    return vt::typekit::record_initialize_ex(kDesc, sample, allocatePointers, allocateMemory);
}

RTIBool Accident_initialize_w_params(Accident *sample, const DDS_TypeAllocationParams_t *allocParams)
{
    return vt::typekit::record_initialize_w_params(kDesc, sample, allocParams);
}

void Accident_finalize(Accident *sample) { vt::typekit::record_finalize(kDesc, sample); }

void Accident_finalize_ex(Accident *sample, RTIBool deletePointers)
{
    vt::typekit::record_finalize_ex(kDesc, sample, deletePointers);
}

void Accident_finalize_w_params(Accident *sample, const DDS_TypeDeallocationParams_t *deallocParams)
{
    vt::typekit::record_finalize_w_params(kDesc, sample, deallocParams);
}

void Accident_finalize_optional_members(Accident *, RTIBool) {}

RTIBool Accident_copy(Accident *dst, const Accident *src) { return vt::typekit::record_copy(kDesc, dst, src); }
