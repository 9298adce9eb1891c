// Position samples and their encodings for the Position tests.
#pragma once

#include "Position.h"
#include "record_case.h"

// An initialised Position (four empty 256-byte strings, integers 0), or one
// holding the given values, finalised on scope exit.
struct OwnedPosition {
    Position p{};
    OwnedPosition();
    OwnedPosition(const char *timestamp, const char *route, const char *vehicle, DDS_Long stopNumber,
                  DDS_Long numStops, DDS_Long timeBetweenStops, const char *trafficConditions,
                  DDS_Long fillInRatio);
    ~OwnedPosition();
    OwnedPosition(const OwnedPosition &) = delete;
    OwnedPosition &operator=(const OwnedPosition &) = delete;
};

// The worked example: strings of 8, 1, 6 and 5 characters, integers 3, 10,
// 90 and 75.
struct ExamplePosition : OwnedPosition {
    ExamplePosition() : OwnedPosition("08:15:30", "7", "BUS-42", 3, 10, 90, "heavy", 75) {}
};

// Expects every one of the eight members of `got` to equal that of `want`.
void expect_same_position(const Position &want, const Position &got);

// The example with the header, little-endian (identifier 1) and big-endian
// (identifier 0): 68 bytes each.
extern const vt::record_test::Bytes kExampleLE;
extern const vt::record_test::Bytes kExampleBE;
