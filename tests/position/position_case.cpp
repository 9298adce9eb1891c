/*
 * Supplies the expected values with which the shared codec and plug-in suites check Position. The
 * tables all describe one sample, the 68-byte worked example, so member ends, cuts and patches
 * must change together if that sample or the member order changes. Offsets count from the start of
 * the buffer, including the 4-byte header. Each table is a function-local static, built at its
 * first call and returned by reference, so it does not depend on the order in which other files
 * initialize their globals.
 */
#include "position_case.h"

#include <cstring>

#include "position_sample.h"

using vt::record_test::Bytes;

const std::vector<vt::record_test::Member> &PositionCase::members()
{
    // The flag is true for strings and false for integers. The order is that of the encoding, and
    // member_ends follows it entry by entry.
    static const std::vector<vt::record_test::Member> m = {
        {"timestamp", true, offsetof(Position, timestamp)},
        {"route", true, offsetof(Position, route)},
        {"vehicle", true, offsetof(Position, vehicle)},
        {"stopNumber", false, offsetof(Position, stopNumber)},
        {"numStops", false, offsetof(Position, numStops)},
        {"timeBetweenStops", false, offsetof(Position, timeBetweenStops)},
        {"trafficConditions", true, offsetof(Position, trafficConditions)},
        {"fillInRatio", false, offsetof(Position, fillInRatio)},
    };
    return m;
}

void PositionCase::fill_example(Position &p)
{
    // The example is a local that is gone on return, so its values are copied into p.
    ExamplePosition example;
    Position_copy(&p, &example.p);
}

const Bytes &PositionCase::example_le() { return kExampleLE; }
const Bytes &PositionCase::example_be() { return kExampleBE; }

const std::vector<std::size_t> &PositionCase::member_ends()
{
    // Each string is a 4-byte length, the characters and a zero, and lengths and integers are
    // aligned to 4. The timestamp has its length at 4 and 9 bytes from 8, so it ends at 17; the
    // route's length then starts at 20 and its 2 bytes end at 26.
    static const std::vector<std::size_t> e = {17, 26, 39, 44, 48, 52, 62, 68};
    return e;
}

// Inside the header, and a string cut inside its characters with 4 or more
// of them present.
const std::vector<vt::record_test::CutRange> &PositionCase::refused_cuts()
{
    // The end of a range is not included: {12, 17} means cuts after 12 to 16 bytes. The route has
    // no range because its 2 bytes can never leave 4 present.
    static const std::vector<vt::record_test::CutRange> r = {
        {0, 4},    // inside the header
        {12, 17},  // 4 to 8 of the 9 bytes of "08:15:30"
        {36, 39},  // 4 to 6 of the 7 bytes of "BUS-42"
        {60, 62},  // 4 or 5 of the 6 bytes of "heavy"
    };
    return r;
}

const std::vector<vt::record_test::Patch> &PositionCase::hostile()
{
    // Each entry overwrites bytes at an offset of the little-endian example. Length 0x44 is 68
    // where 60 bytes remain after offset 8, and 0x11 is 17 where 12 remain after 56; 257 is one
    // more than 255 characters and their zero.
    static const std::vector<vt::record_test::Patch> h = {
        {"identifier 4", 0, {0x00, 0x04}},
        {"identifier 0x0100", 0, {0x01, 0x00}},
        {"timestamp length 0xFFFFFFFF", 4, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"timestamp length 257", 4, {0x01, 0x01, 0x00, 0x00}},
        {"timestamp length past the buffer", 4, {0x44, 0x00, 0x00, 0x00}},
        {"timestamp without its zero", 16, {'X'}},
        {"route length 0x80000000", 20, {0x00, 0x00, 0x00, 0x80}},
        {"vehicle without its zero", 38, {'X'}},
        {"trafficConditions length 300", 52, {0x2C, 0x01, 0x00, 0x00}},
        {"trafficConditions length past the buffer", 52, {0x11, 0x00, 0x00, 0x00}},
        {"trafficConditions without its zero", 61, {'X'}},
    };
    return h;
}

void PositionCase::fill_print(Position &p) { fill_example(p); }

const std::vector<vt::record_test::PrintCase> &PositionCase::print_cases()
{
    // Indentation is three spaces a level, so at level 1 the members stand at six. The vehicle is
    // expected as NULL although fill_print gives it a value; kPrintNullMember names that member.
    static const std::vector<vt::record_test::PrintCase> c = {
        {"sample with desc", true, "pos", 1,
         "   pos:\n"
         "      timestamp: \"08:15:30\"\n"
         "      route: \"7\"\n"
         "      vehicle: NULL\n"
         "      stopNumber: 3\n"
         "      numStops: 10\n"
         "      timeBetweenStops: 90\n"
         "      trafficConditions: \"heavy\"\n"
         "      fillInRatio: 75\n"},
        {"NULL sample with desc", false, "pos", 1, "   pos:\nNULL\n"},
    };
    return c;
}
