// One soak: a receiver here, the publisher as a child process of this
// program, figures and a verdict on standard output.
#ifndef VT_SOAK_SESSION_H
#define VT_SOAK_SESSION_H

#include <string>

#include "soak_stream.h"

enum class ReceiverKind { Typed, Wreckwatch };

struct SoakPlan {
    Pace pace = Pace::Programs;
    ReceiverKind receiver = ReceiverKind::Typed;
    int seconds = 60;
    int domain = 0;
    std::string self;  // this program, started again as the publisher
};

// 0 when every report sent arrived, none was refused or lost, and (in runs
// longer than a minute) resident memory at the end is within 1 % of that
// after the first minute, in both processes; 1 when not; 2 when the soak
// could not run; kCannotRunHere when its receiver cannot run on this machine.
constexpr int kCannotRunHere = 77;
int run_soak(const SoakPlan &plan);

#endif
