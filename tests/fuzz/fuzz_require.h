// A property that a fuzz target checks: when it fails, the target says which
// and traps, so that the fuzzer records the input as a finding.
#pragma once

#include <cstdio>

namespace vt::fuzz {

[[noreturn]] inline void property_failed(const char *what, const char *file, int line)
{
    std::fprintf(stderr, "property failed: %s (%s:%d)\n", what, file, line);
    std::fflush(stderr);
    __builtin_trap();
}

} // namespace vt::fuzz

#define VT_FUZZ_REQUIRE(cond) ((cond) ? (void)0 : ::vt::fuzz::property_failed(#cond, __FILE__, __LINE__))
