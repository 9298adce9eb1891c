// The floor: the bytes of an encoding moved with memcpy alone, the string
// lengths measured with strlen, each item at its offset rounded up to 4, and
// no check of any kind. No codec can do less and still carry the sample.
#include <cstdint>
#include <cstring>
#include <vector>

#include "bench_util.h"

namespace vt::bench {

namespace {

// Each array holds a string at its bound of 255 characters plus the terminating NUL, so filling
// and decoding need no heap.
struct FloorAccident {
    char timestamp[256], route[256], vehicle[256];
    int32_t stopNumber;
};

struct FloorPosition {
    char timestamp[256], route[256], vehicle[256];
    int32_t stopNumber, numStops, timeBetweenStops;
    char trafficConditions[256];
    int32_t fillInRatio;
};

// Rounds p up to a multiple of 4 counted from base, not from address zero: offset 10 gives (10 +
// 3) & ~3 = 12, and offset 12 stays 12. Padding bytes are skipped, not written.
inline char *aligned(char *base, char *p) { return base + ((p - base + 3) & ~std::ptrdiff_t(3)); }

// Stores a 4-byte length and then the characters. The length counts the NUL, so "R7" is stored
// with 3 and an empty string with 1. The returned end is not aligned; the next put rounds it up.
inline char *put_string(char *base, char *p, const char *s)
{
    p = aligned(base, p);
    uint32_t n = (uint32_t)std::strlen(s) + 1;
    std::memcpy(p, &n, 4);
    std::memcpy(p + 4, s, n);
    return p + 4 + n;
}

inline char *put_long(char *base, char *p, int32_t v)
{
    p = aligned(base, p);
    std::memcpy(p, &v, 4);
    return p + 4;
}

// Mirrors put_string: n comes from the buffer and counts the NUL, so the copy also terminates s.
// The buffer must come from the matching encode, and s needs room for n bytes.
inline const char *get_string(const char *base, const char *p, char *s)
{
    p = base + ((p - base + 3) & ~std::ptrdiff_t(3));
    uint32_t n;
    std::memcpy(&n, p, 4);
    std::memcpy(s, p + 4, n);
    return p + 4 + n;
}

inline const char *get_long(const char *base, const char *p, int32_t *v)
{
    p = base + ((p - base + 3) & ~std::ptrdiff_t(3));
    std::memcpy(v, p, 4);
    return p + 4;
}

// 4 header bytes, then the body aligned from after them, as on the wire.
unsigned int encode(const FloorAccident &a, char *buf)
{
    std::memcpy(buf, "\0\1\0\0", 4);
    char *base = buf + 4, *p = base;
    // Offsets from base for the worked sample ("08:15", "R7", "", 5): the strings start at 0, 12
    // and 20 and end at 10, 19 and 25; the number takes 28 to 32. With the header that makes 36
    // bytes.
    p = put_string(base, p, a.timestamp);
    p = put_string(base, p, a.route);
    p = put_string(base, p, a.vehicle);
    p = put_long(base, p, a.stopNumber);
    return (unsigned int)(p - buf);
}

void decode(const char *buf, FloorAccident &a)
{
    const char *base = buf + 4, *p = base;
    p = get_string(base, p, a.timestamp);
    p = get_string(base, p, a.route);
    p = get_string(base, p, a.vehicle);
    get_long(base, p, &a.stopNumber);
}

// The worked sample takes 68 bytes. With all strings at 255 characters it is 4 for the header, 4 *
// 260 for the strings and 4 * 4 for the numbers, 1060 in all, which fits in kBufferSize.
unsigned int encode(const FloorPosition &a, char *buf)
{
    std::memcpy(buf, "\0\1\0\0", 4);
    char *base = buf + 4, *p = base;
    p = put_string(base, p, a.timestamp);
    p = put_string(base, p, a.route);
    p = put_string(base, p, a.vehicle);
    p = put_long(base, p, a.stopNumber);
    p = put_long(base, p, a.numStops);
    p = put_long(base, p, a.timeBetweenStops);
    p = put_string(base, p, a.trafficConditions);
    p = put_long(base, p, a.fillInRatio);
    return (unsigned int)(p - buf);
}

// The fields must be read in the order encode wrote them, since nothing in the bytes names a
// field.
void decode(const char *buf, FloorPosition &a)
{
    const char *base = buf + 4, *p = base;
    p = get_string(base, p, a.timestamp);
    p = get_string(base, p, a.route);
    p = get_string(base, p, a.vehicle);
    p = get_long(base, p, &a.stopNumber);
    p = get_long(base, p, &a.numStops);
    p = get_long(base, p, &a.timeBetweenStops);
    p = get_string(base, p, a.trafficConditions);
    get_long(base, p, &a.fillInRatio);
}

void fill(FloorAccident &f, const AccidentValues &v)
{
    std::strcpy(f.timestamp, v.timestamp.c_str());
    std::strcpy(f.route, v.route.c_str());
    std::strcpy(f.vehicle, v.vehicle.c_str());
    f.stopNumber = v.stopNumber;
}

void fill(FloorPosition &f, const PositionValues &v)
{
    std::strcpy(f.timestamp, v.timestamp.c_str());
    std::strcpy(f.route, v.route.c_str());
    std::strcpy(f.vehicle, v.vehicle.c_str());
    f.stopNumber = v.stopNumber;
    f.numStops = v.numStops;
    f.timeBetweenStops = v.timeBetweenStops;
    std::strcpy(f.trafficConditions, v.trafficConditions.c_str());
    f.fillInRatio = v.fillInRatio;
}

template <class Floor, class Values>
void register_type(const char *type, const Values &(*values)(Case))
{
    for (Case c : kCases) {
        register_row(row_name(type, c, "encode", "floor"), [=](benchmark::State &state) {
            Floor sample{};
            fill(sample, values(c));
            std::vector<char> buf(kBufferSize);
            unsigned int size = encode(sample, buf.data());
            // run_step takes size by value before its loop, so the assignments inside the step do
            // not alter the reported figure.
            run_step(state, size, [&] {
                // Makes the compiler assume that sample may have changed, so the strlen calls and
                // copies cannot be moved out of the loop.
                benchmark::DoNotOptimize(sample);
                size = encode(sample, buf.data());
                benchmark::DoNotOptimize(size);
                return true;
            });
        });
        register_row(row_name(type, c, "decode", "floor"), [=](benchmark::State &state) {
            Floor sample{}, out{};
            fill(sample, values(c));
            std::vector<char> buf(kBufferSize);
            unsigned int size = encode(sample, buf.data());
            run_step(state, size, [&] {
                // Lets the buffer's address escape, so that after the ClobberMemory in run_step
                // its bytes must be loaded again on each pass.
                benchmark::DoNotOptimize(buf.data());
                decode(buf.data(), out);
                benchmark::DoNotOptimize(out);
                return true;
            });
        });
    }
}

[[maybe_unused]] const int registered = [] {
    register_type<FloorAccident>("Accident", accident_values);
    register_type<FloorPosition>("Position", position_values);
    return 0;
}();

} // namespace

} // namespace vt::bench
