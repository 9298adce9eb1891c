// Fuzz target: Accident samples read by WreckCodec_deserialize_from_cdr_buffer from the input.
#include "accident_api.h"
#include "codec_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return vt::fuzz::CodecHarness<AccidentApi>::from_cdr_buffer(data, size);
}
