// Our own myfunc1, outside the deliverables: returns at once, so that main can
// be linked into a runnable program (array_exercise).
#include "myfunc1.h"

extern "C" std::int32_t myfunc1(std::int32_t* /*values*/)
{
    return 0;
}
