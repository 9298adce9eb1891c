// Fuzz target: the input read as a Position by DDS_DynamicData_from_cdr_buffer, then formatted.
#include "position_api.h"
#include "codec_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return vt::fuzz::CodecHarness<PositionApi>::dynamic_data(data, size);
}
