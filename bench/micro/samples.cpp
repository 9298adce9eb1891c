/*
 * Holds one short and one full-length set of values per type and hands out references to them, so
 * that every engine is measured on equal input.
 */
#include "samples.h"

namespace vt::bench {

namespace {

const std::string kLong(255, 'x');

} // namespace

const char *case_name(Case c) { return c == Case::Worked ? "worked" : "max"; }

const AccidentValues &accident_values(Case c)
{
    // Built on the first call, which must come after kLong is constructed, as max copies it.
    static const AccidentValues worked{"08:15", "R7", "", 5};
    static const AccidentValues max{kLong, kLong, kLong, 5};
    return c == Case::Worked ? worked : max;
}

const PositionValues &position_values(Case c)
{
    static const PositionValues worked{"08:15:30", "7", "bus 12", 3, 10, 90, "heavy", 75};
    static const PositionValues max{kLong, kLong, kLong, 3, 10, 90, kLong, 75};
    return c == Case::Worked ? worked : max;
}

} // namespace vt::bench
