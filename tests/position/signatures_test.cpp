// The Position functions that the plug-in table and the endpoint hook
// carry, taken by a caller as pointers of their typed signatures.
#include "position_case.h"
#include "record_signatures.h"

namespace vt::record_test {
namespace {

const TypedEntryPoints<Position> kPosition = {
    &PlaceCodecSupport_create_data,
    &PlaceCodecSupport_destroy_data,
    &Position_finalize_optional_members,
    &PlaceCodec_return_sample,
    &PlaceCodec_copy_sample,
    &PlaceCodec_serialize,
    &PlaceCodec_deserialize,
    &PlaceCodec_get_serialized_sample_size,
};

TEST(PositionSignatures, TypedCallerRunsASampleThroughEveryFunction)
{
    run_through_typed_entry_points<PositionCase>(kPosition);
}

} // namespace
} // namespace vt::record_test
