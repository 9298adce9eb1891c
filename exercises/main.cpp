// main: fills two arrays of 128 integers, hands the first to
// myfunc1 and the second to oddsum, announcing each step on standard output.
#include <cstdint>
#include <cstdio>

#include "myfunc1.h"
#include "oddsum.h"

int main()
{
    std::int32_t first[kOddsumCount];   // 1 to 128
    std::int32_t second[kOddsumCount];  // odd numbers 1 to 255
    for (std::int32_t i = 0; i < kOddsumCount; ++i) {
        first[i] = i + 1;
        second[i] = 2 * i + 1;
    }

    std::puts("main here before func calls");
    [[maybe_unused]] const std::int32_t result1 = myfunc1(first);
    std::puts("main here after myfunc1() call");
    [[maybe_unused]] const std::int32_t result2 = oddsum(second);
    std::puts("main here after oddsum() call\nBye!");
    return 0;
}
