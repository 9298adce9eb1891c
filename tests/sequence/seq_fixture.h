// Shared helpers of the sequence tests.
#ifndef VT_TEST_SEQ_FIXTURE_H
#define VT_TEST_SEQ_FIXTURE_H

#include <cstring>
#include <string>

#include "AccidentSeq.h"

/* Gives an owned sequence `n` elements with route "<tag><i>" and stop i. */
inline void fill(AccidentSeq &s, int n, const char *tag = "s")
{
    s.length(n);
    for (int i = 0; i < n; ++i) {
        std::strcpy(s[i].route, (tag + std::to_string(i)).c_str());
        s[i].stopNumber = i;
    }
}

#endif
