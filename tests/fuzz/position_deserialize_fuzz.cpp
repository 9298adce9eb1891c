// Fuzz target: Position samples read by PlaceCodec_deserialize from a stream over the input.
#include "position_api.h"
#include "codec_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return vt::fuzz::CodecHarness<PositionApi>::stream_deserialize(data, size);
}
