#include "accident_case.h"

#include <cstring>

#include "sample_fixture.h"

using record_test::Bytes;

const std::vector<record_test::Member> &AccidentCase::members()
{
    static const std::vector<record_test::Member> m = {
        {"timestamp", true, offsetof(Accident, timestamp)},
        {"route", true, offsetof(Accident, route)},
        {"vehicle", true, offsetof(Accident, vehicle)},
        {"stopNumber", false, offsetof(Accident, stopNumber)},
    };
    return m;
}

void AccidentCase::fill_example(Accident &a) { fill_worked_example(a); }

// The worked example, little-endian with the header; gaps are zero because
// the test buffers start zero-filled.
const Bytes &AccidentCase::example_le()
{
    static const Bytes b = {
        0x00, 0x01,                         //  0- 1 identifier 1, CDR_LE
        0x00, 0x00,                         //  2- 3 options
        0x06, 0x00, 0x00, 0x00,             //  4- 7 timestamp length 6 (body offset 0)
        '0', '8', ':', '1', '5', 0x00,      //  8-13 "08:15" and its zero
        0x00, 0x00,                         // 14-15 gap to body offset 12
        0x03, 0x00, 0x00, 0x00,             // 16-19 route length 3
        'R', '7', 0x00,                     // 20-22 "R7" and its zero
        0x00,                               // 23    gap
        0x01, 0x00, 0x00, 0x00,             // 24-27 vehicle length 1: the empty string
        0x00,                               // 28    its zero
        0x00, 0x00, 0x00,                   // 29-31 gap
        0x05, 0x00, 0x00, 0x00,             // 32-35 stopNumber 5
    };
    return b;
}

// The same sample big-endian: header 00 00, lengths and stopNumber swapped.
const Bytes &AccidentCase::example_be()
{
    static const Bytes b = {
        0x00, 0x00, 0x00, 0x00,                          //  0- 3 identifier 0, CDR_BE; options
        0x00, 0x00, 0x00, 0x06,                          //  4- 7 timestamp length
        '0', '8', ':', '1', '5', 0x00, 0x00, 0x00,       //  8-15 "08:15", its zero, gap
        0x00, 0x00, 0x00, 0x03,                          // 16-19 route length
        'R', '7', 0x00, 0x00,                            // 20-23 "R7", its zero, gap
        0x00, 0x00, 0x00, 0x01,                          // 24-27 vehicle length
        0x00, 0x00, 0x00, 0x00,                          // 28-31 its zero, gap
        0x00, 0x00, 0x00, 0x05,                          // 32-35 stopNumber
    };
    return b;
}

const std::vector<std::size_t> &AccidentCase::member_ends()
{
    static const std::vector<std::size_t> e = {14, 23, 29, 36};
    return e;
}

// Inside the header, and 4 or 5 of the 6 bytes of "08:15" present.
const std::vector<record_test::CutRange> &AccidentCase::refused_cuts()
{
    static const std::vector<record_test::CutRange> r = {{0, 4}, {12, 14}};
    return r;
}

const std::vector<record_test::Patch> &AccidentCase::hostile()
{
    static const std::vector<record_test::Patch> h = {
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

const std::vector<record_test::PrintCase> &AccidentCase::print_cases()
{
    static const std::vector<record_test::PrintCase> c = {
        {"sample with desc", true, "acc", 1,
         "   acc:\n      timestamp: \"08:15\"\n      route: \"R7\"\n      vehicle: NULL\n      stopNumber: -3\n"},
        {"sample, no desc", true, nullptr, 0,
         "\n   timestamp: \"08:15\"\n   route: \"R7\"\n   vehicle: NULL\n   stopNumber: -3\n"},
        {"NULL sample, no desc", false, nullptr, 0, "\nNULL\n"},
        {"NULL sample with desc", false, "acc", 0, "acc:\nNULL\n"},
    };
    return c;
}
