// myfunc1 and oddsum that write down the 128 values main hands them, one
// line each on standard error, before the real oddsum sums them (the
// program is linked with --wrap=oddsum, so main's call lands here).
#include <cstdint>
#include <cstdio>

#include "myfunc1.h"
#include "oddsum.h"

extern "C" std::int32_t __real_oddsum(const std::int32_t *values);

namespace {

void write_down(const char *name, const std::int32_t *values)
{
    std::fprintf(stderr, "%s:", name);
    for (std::int32_t i = 0; i < kOddsumCount; ++i) std::fprintf(stderr, " %d", values[i]);
    std::fputc('\n', stderr);
}

} // namespace

extern "C" std::int32_t myfunc1(std::int32_t *values)
{
    write_down("myfunc1", values);
    return 0;
}

extern "C" std::int32_t __wrap_oddsum(const std::int32_t *values)
{
    write_down("oddsum", values);
    const std::int32_t sum = __real_oddsum(values);
    std::fprintf(stderr, "oddsum result: %d\n", sum);
    return sum;
}
