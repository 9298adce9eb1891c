// oddsum.
#include "oddsum.h"

#include <cstdint>

extern "C" std::int32_t oddsum(const std::int32_t* values)
{
    // Unsigned arithmetic wraps modulo 2^32 by definition: no signed overflow.
    std::uint32_t sum = 0;
    for (int i = 0; i < kOddsumCount; ++i) {
        sum += static_cast<std::uint32_t>(values[i]);
    }
    // Back to the signed value with the same 32 bits, without relying on the
    // implementation-defined conversion of out-of-range values (C++17).
    if (sum <= static_cast<std::uint32_t>(INT32_MAX)) {
        return static_cast<std::int32_t>(sum);
    }
    return static_cast<std::int32_t>(sum - 0x80000000u) + INT32_MIN;
}
