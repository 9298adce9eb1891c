// Accident samples for tests, released on scope exit.
#pragma once

#include <string>
#include <vector>

#include "Accident.h"
#include "cdr_stream.h"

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

// Encodes with the header into a fresh buffer; empty on failure.
std::vector<unsigned char> encode(const Accident &a, RTIEncapsulationId id);

// A stream over the bytes, positioned at their start.
RTICdrStream stream_over(std::vector<unsigned char> &bytes);
