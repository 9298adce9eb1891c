// Accident samples and their encodings for the text-form tests.
#pragma once

#include <string>
#include <vector>

#include "Accident.h"

// An initialised Accident (three empty 256-byte strings, stopNumber 0),
// finalised on scope exit.
struct Sample {
    Accident a{};
    Sample();
    Sample(const char *timestamp, const char *route, const char *vehicle, DDS_Long stop);
    ~Sample();
    Sample(const Sample &) = delete;
    Sample &operator=(const Sample &) = delete;
};

// The worked example: 08:15, R7, the empty string, 5.
inline const char *const kExampleTimestamp = "08:15";
inline const char *const kExampleRoute = "R7";

// Its encoding with the header, little-endian (identifier 1), 36 bytes.
std::vector<unsigned char> example_cdr_le();
// The same with identifier 0: big-endian lengths and stopNumber.
std::vector<unsigned char> example_cdr_be();

inline const char *as_chars(const std::vector<unsigned char> &v)
{
    return reinterpret_cast<const char *>(v.data());
}
