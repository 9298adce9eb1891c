#include "position_sample.h"

#include <cstring>

#include "position_case.h"

using vt::record_test::Bytes;

OwnedPosition::OwnedPosition() { Position_initialize(&p); }

OwnedPosition::OwnedPosition(const char *timestamp, const char *route, const char *vehicle, DDS_Long stopNumber,
                             DDS_Long numStops, DDS_Long timeBetweenStops, const char *trafficConditions,
                             DDS_Long fillInRatio)
{
    Position_initialize(&p);
    std::strcpy(p.timestamp, timestamp);
    std::strcpy(p.route, route);
    std::strcpy(p.vehicle, vehicle);
    p.stopNumber = stopNumber;
    p.numStops = numStops;
    p.timeBetweenStops = timeBetweenStops;
    std::strcpy(p.trafficConditions, trafficConditions);
    p.fillInRatio = fillInRatio;
}

OwnedPosition::~OwnedPosition() { Position_finalize(&p); }

void expect_same_position(const Position &want, const Position &got)
{
    vt::record_test::expect_same<PositionCase>(want, got);
}

// Offsets count from the first byte of the header; the body's alignment
// from offset 4. Gaps are zero because the encoder's buffers start
// zero-filled (the encoder leaves gap bytes as they are).
const Bytes kExampleLE = {
    0x00, 0x01, 0x00, 0x00,                           //  0- 3 header: identifier 1 (CDR_LE), options 0
    0x09, 0x00, 0x00, 0x00,                           //  4- 7 timestamp length 9
    '0', '8', ':', '1', '5', ':', '3', '0', 0x00,     //  8-16 "08:15:30" and its zero
    0x00, 0x00, 0x00,                                 // 17-19 gap
    0x02, 0x00, 0x00, 0x00,                           // 20-23 route length 2
    '7', 0x00,                                        // 24-25 "7" and its zero
    0x00, 0x00,                                       // 26-27 gap
    0x07, 0x00, 0x00, 0x00,                           // 28-31 vehicle length 7
    'B', 'U', 'S', '-', '4', '2', 0x00,               // 32-38 "BUS-42" and its zero
    0x00,                                             // 39    gap
    0x03, 0x00, 0x00, 0x00,                           // 40-43 stopNumber 3
    0x0a, 0x00, 0x00, 0x00,                           // 44-47 numStops 10
    0x5a, 0x00, 0x00, 0x00,                           // 48-51 timeBetweenStops 90
    0x06, 0x00, 0x00, 0x00,                           // 52-55 trafficConditions length 6
    'h', 'e', 'a', 'v', 'y', 0x00,                    // 56-61 "heavy" and its zero
    0x00, 0x00,                                       // 62-63 gap
    0x4b, 0x00, 0x00, 0x00,                           // 64-67 fillInRatio 75
};

// The same offsets big-endian: the header reads 00 00, every length and
// integer most significant byte first.
const Bytes kExampleBE = {
    0x00, 0x00, 0x00, 0x00,                           //  0- 3 header: identifier 0 (CDR_BE), options 0
    0x00, 0x00, 0x00, 0x09,                           //  4- 7 timestamp length 9
    '0', '8', ':', '1', '5', ':', '3', '0', 0x00,     //  8-16
    0x00, 0x00, 0x00,                                 // 17-19 gap
    0x00, 0x00, 0x00, 0x02,                           // 20-23 route length 2
    '7', 0x00,                                        // 24-25
    0x00, 0x00,                                       // 26-27 gap
    0x00, 0x00, 0x00, 0x07,                           // 28-31 vehicle length 7
    'B', 'U', 'S', '-', '4', '2', 0x00,               // 32-38
    0x00,                                             // 39    gap
    0x00, 0x00, 0x00, 0x03,                           // 40-43 stopNumber 3
    0x00, 0x00, 0x00, 0x0a,                           // 44-47 numStops 10
    0x00, 0x00, 0x00, 0x5a,                           // 48-51 timeBetweenStops 90
    0x00, 0x00, 0x00, 0x06,                           // 52-55 trafficConditions length 6
    'h', 'e', 'a', 'v', 'y', 0x00,                    // 56-61
    0x00, 0x00,                                       // 62-63 gap
    0x00, 0x00, 0x00, 0x4b,                           // 64-67 fillInRatio 75
};
