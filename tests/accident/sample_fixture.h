// Accident samples for tests, released on scope exit.
#pragma once

#include "Accident.h"

struct OwnedAccident {
    Accident a{};
    OwnedAccident();
    OwnedAccident(const char *timestamp, const char *route, const char *vehicle, DDS_Long stop);
    ~OwnedAccident();
    OwnedAccident(const OwnedAccident &) = delete;
    OwnedAccident &operator=(const OwnedAccident &) = delete;
};

// The report 08:15 / R7 / "" / 5.
void fill_worked_example(Accident &a);
