// The CDR encoding of Position, through the suite every record type shares.
#include "position_case.h"
#include "record_codec_suite.h"

namespace vt::record_test {
INSTANTIATE_TYPED_TEST_SUITE_P(Position, RecordCodec, PositionCase);
}
