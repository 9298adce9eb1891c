// The Position plug-in table, its hooks and its sample services, through the
// suite every record type shares.
#include "position_case.h"
#include "record_plugin_suite.h"

namespace vt::record_test {
INSTANTIATE_TYPED_TEST_SUITE_P(Position, RecordPlugin, PositionCase);
}
