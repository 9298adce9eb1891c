// oddsum: the summing module of the array exercise.
#ifndef VT_EXERCISES_ODDSUM_H
#define VT_EXERCISES_ODDSUM_H

#include <cstdint>

// Number of elements that oddsum reads.
inline constexpr int kOddsumCount = 128;

// Returns the sum of the first 128 elements of values, in 32-bit arithmetic
// that wraps modulo 2^32. values is only read. C linkage, as the exercise's
// modules are plain object modules.
extern "C" std::int32_t oddsum(const std::int32_t* values);

#endif
