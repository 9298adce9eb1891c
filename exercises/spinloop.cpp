// spinloop: a main whose counting loop never ends.
//
// The counter is volatile: every test and every change of it is an access to a
// volatile object, which is observable behaviour, so the compiler may neither
// assume that the loop terminates nor remove it, at any optimisation level.
#include <cstdint>

int main()
{
    for (volatile std::int32_t counter = 0; counter < 10; counter = counter + 1) {
        counter = counter - 1;
    }
    // Never reached.
}
