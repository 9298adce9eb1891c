// The samples every codec benchmark encodes and decodes, as plain values:
// each engine fills its own type from them.
#ifndef VT_BENCH_SAMPLES_H
#define VT_BENCH_SAMPLES_H

#include <string>

namespace vt::bench {

struct AccidentValues {
    std::string timestamp, route, vehicle;
    int stopNumber;
};

struct PositionValues {
    std::string timestamp, route, vehicle;
    int stopNumber, numStops, timeBetweenStops;
    std::string trafficConditions;
    int fillInRatio;
};

// Two cases of each type: the short worked example of the wire format, and
// every string at its bound of 255 characters.
enum class Case { Worked, Max };
constexpr Case kCases[] = {Case::Worked, Case::Max};
const char *case_name(Case c);

const AccidentValues &accident_values(Case c);
const PositionValues &position_values(Case c);

// Room for any encoding of the two types, header included.
constexpr unsigned int kBufferSize = 2048;

} // namespace vt::bench

#endif
