// The Accident functions that the plug-in table and the endpoint hook
// carry, taken by a caller as pointers of their typed signatures.
#include "accident_case.h"
#include "record_signatures.h"

namespace vt::record_test {
namespace {

const TypedEntryPoints<Accident> kAccident = {
    &WreckCodecSupport_create_data,
    &WreckCodecSupport_destroy_data,
    &Accident_finalize_optional_members,
    &WreckCodec_return_sample,
    &WreckCodec_copy_sample,
    &WreckCodec_serialize,
    &WreckCodec_deserialize,
    &WreckCodec_get_serialized_sample_size,
};

TEST(AccidentSignatures, TypedCallerRunsASampleThroughEveryFunction)
{
    run_through_typed_entry_points<AccidentCase>(kAccident);
}

} // namespace
} // namespace vt::record_test
