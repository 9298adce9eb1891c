// Fuzz target: WreckCodec_skip over a stream over the input.
#include "accident_api.h"
#include "codec_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return vt::fuzz::CodecHarness<AccidentApi>::skip(data, size);
}
