// The CDR encoding of Accident, through the suite every record type shares.
#include "accident_case.h"
#include "record_codec_suite.h"

namespace vt::record_test {
INSTANTIATE_TYPED_TEST_SUITE_P(Accident, RecordCodec, AccidentCase);
}
