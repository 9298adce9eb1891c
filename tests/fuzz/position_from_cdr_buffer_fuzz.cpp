// Fuzz target: Position samples read by PlaceCodec_deserialize_from_cdr_buffer from the input.
#include "position_api.h"
#include "codec_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return vt::fuzz::CodecHarness<PositionApi>::from_cdr_buffer(data, size);
}
