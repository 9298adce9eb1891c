// The Accident worked example that the Accident tests share, its golden
// encodings, and Accident samples that release themselves.
#pragma once

#include <cstddef>
#include <vector>

#include "Accident.h"

// An initialised Accident (three empty 256-byte strings, stopNumber 0), or
// one holding the given members; finalised on scope exit.
struct OwnedAccident {
    Accident a{};
    OwnedAccident();
    OwnedAccident(const char *timestamp, const char *route, const char *vehicle, DDS_Long stop);
    ~OwnedAccident();
    OwnedAccident(const OwnedAccident &) = delete;
    OwnedAccident &operator=(const OwnedAccident &) = delete;
};

// The worked example: the report 08:15 / R7 / "" / 5.
inline const char *const kExampleTimestamp = "08:15";
inline const char *const kExampleRoute = "R7";
inline const char *const kExampleVehicle = "";
inline constexpr DDS_Long kExampleStop = 5;
void fill_worked_example(Accident &a);

struct ExampleAccident : OwnedAccident {
    ExampleAccident() : OwnedAccident(kExampleTimestamp, kExampleRoute, kExampleVehicle, kExampleStop) {}
};

// Its encoding with the header, 36 bytes: little-endian (identifier 1) and
// big-endian (identifier 0). stopNumber is the last 4 bytes.
const std::vector<unsigned char> &example_cdr_le();
const std::vector<unsigned char> &example_cdr_be();
inline constexpr std::size_t kExampleStopOffset = 32;

inline const char *as_chars(const std::vector<unsigned char> &v)
{
    return reinterpret_cast<const char *>(v.data());
}
