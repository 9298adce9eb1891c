/*
 * Supplies the data the shared suites compare Accident against: the member table, the worked
 * example in both byte orders, and the cuts, patches and printed texts. Cuts and patches are byte
 * offsets into that example, so changing its texts means recomputing them all. The tables are
 * function-local statics, built on first call, and the returned references stay valid.
 */
#include "accident_case.h"

#include <cstring>

#include "accident_example.h"

using vt::record_test::Bytes;

const std::vector<vt::record_test::Member> &AccidentCase::members()
{
    static const std::vector<vt::record_test::Member> m = {
        {"timestamp", true, offsetof(Accident, timestamp)},
        {"route", true, offsetof(Accident, route)},
        {"vehicle", true, offsetof(Accident, vehicle)},
        {"stopNumber", false, offsetof(Accident, stopNumber)},
    };
    return m;
}

void AccidentCase::fill_example(Accident &a) { fill_worked_example(a); }

const Bytes &AccidentCase::example_le() { return example_cdr_le(); }
const Bytes &AccidentCase::example_be() { return example_cdr_be(); }

const std::vector<std::size_t> &AccidentCase::member_ends()
{
    // Offsets include the 4 header bytes. The timestamp length is at 4 and its 6 bytes at 8 to 13,
    // so it ends at 14; route starts at 16 and ends at 23, vehicle at 24 and 29, stopNumber at 32
    // and 36.
    static const std::vector<std::size_t> e = {14, 23, 29, 36};
    return e;
}

// Inside the header, and 4 or 5 of the 6 bytes of "08:15" present.
const std::vector<vt::record_test::CutRange> &AccidentCase::refused_cuts()
{
    static const std::vector<vt::record_test::CutRange> r = {{0, 4}, {12, 14}};
    return r;
}

const std::vector<vt::record_test::Patch> &AccidentCase::hostile()
{
    // Lengths are patched in little-endian order. 0x28 is 40, within the 256 a string may take,
    // but just 28 bytes follow offset 8.
    static const std::vector<vt::record_test::Patch> h = {
        {"identifier 4", 0, {0x00, 0x04}},
        {"identifier 0x0101", 0, {0x01, 0x01}},
        {"timestamp length 0xFFFFFFFF", 4, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"timestamp length 257", 4, {0x01, 0x01, 0x00, 0x00}},
        {"timestamp length past the buffer", 4, {0x28, 0x00, 0x00, 0x00}},
        {"timestamp without its zero", 13, {'X'}},
        {"vehicle length 300", 24, {0x2C, 0x01, 0x00, 0x00}},
        {"route length 0x80000000", 16, {0x00, 0x00, 0x00, 0x80}},
    };
    return h;
}

void AccidentCase::fill_print(Accident &a)
{
    std::strcpy(a.timestamp, "08:15");
    std::strcpy(a.route, "R7");
    a.vehicle[0] = '\0';
    a.stopNumber = -3;
}

const std::vector<vt::record_test::PrintCase> &AccidentCase::print_cases()
{
    static const std::vector<vt::record_test::PrintCase> c = {
        {"sample with desc", true, "acc", 1,
         "   acc:\n      timestamp: \"08:15\"\n      route: \"R7\"\n      vehicle: NULL\n      stopNumber: -3\n"},
        {"sample, no desc", true, nullptr, 0,
         "\n   timestamp: \"08:15\"\n   route: \"R7\"\n   vehicle: NULL\n   stopNumber: -3\n"},
        {"NULL sample, no desc", false, nullptr, 0, "\nNULL\n"},
        {"NULL sample with desc", false, "acc", 0, "acc:\nNULL\n"},
    };
    return c;
}
