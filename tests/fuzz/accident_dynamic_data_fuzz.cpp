// Fuzz target: the input read as an Accident by DDS_DynamicData_from_cdr_buffer, then formatted.
#include "accident_api.h"
#include "codec_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return vt::fuzz::CodecHarness<AccidentApi>::dynamic_data(data, size);
}
