// Fuzz target: Accident samples read by WreckCodec_deserialize from a stream over the input.
#include "accident_api.h"
#include "codec_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return vt::fuzz::CodecHarness<AccidentApi>::stream_deserialize(data, size);
}
