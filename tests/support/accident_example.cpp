#include "accident_example.h"

#include <cstring>

OwnedAccident::OwnedAccident() { Accident_initialize(&a); }

OwnedAccident::OwnedAccident(const char *timestamp, const char *route, const char *vehicle, DDS_Long stop)
{
    Accident_initialize(&a);
    std::strcpy(a.timestamp, timestamp);
    std::strcpy(a.route, route);
    std::strcpy(a.vehicle, vehicle);
    a.stopNumber = stop;
}

OwnedAccident::~OwnedAccident() { Accident_finalize(&a); }

void fill_worked_example(Accident &a)
{
    std::strcpy(a.timestamp, kExampleTimestamp);
    std::strcpy(a.route, kExampleRoute);
    std::strcpy(a.vehicle, kExampleVehicle);
    a.stopNumber = kExampleStop;
}

// Gaps are zero because the encoder's buffers start zero-filled.
const std::vector<unsigned char> &example_cdr_le()
{
    static const std::vector<unsigned char> b = {
        0x00, 0x01,                         //  0- 1 identifier 1, CDR_LE, most significant byte first
        0x00, 0x00,                         //  2- 3 options
        0x06, 0x00, 0x00, 0x00,             //  4- 7 timestamp length 6 (body offset 0)
        '0', '8', ':', '1', '5', 0x00,      //  8-13 "08:15" and its zero
        0x00, 0x00,                         // 14-15 gap to body offset 12
        0x03, 0x00, 0x00, 0x00,             // 16-19 route length 3
        'R', '7', 0x00,                     // 20-22 "R7" and its zero
        0x00,                               // 23    gap
        0x01, 0x00, 0x00, 0x00,             // 24-27 vehicle length 1: the empty string
        0x00,                               // 28    its zero
        0x00, 0x00, 0x00,                   // 29-31 gap
        0x05, 0x00, 0x00, 0x00,             // 32-35 stopNumber 5
    };
    return b;
}

// The same sample big-endian: header 00 00, lengths and stopNumber swapped.
const std::vector<unsigned char> &example_cdr_be()
{
    static const std::vector<unsigned char> b = {
        0x00, 0x00,                         //  0- 1 identifier 0, CDR_BE
        0x00, 0x00,                         //  2- 3 options
        0x00, 0x00, 0x00, 0x06,             //  4- 7 timestamp length 6
        '0', '8', ':', '1', '5', 0x00,      //  8-13 "08:15" and its zero
        0x00, 0x00,                         // 14-15 gap
        0x00, 0x00, 0x00, 0x03,             // 16-19 route length 3
        'R', '7', 0x00,                     // 20-22 "R7" and its zero
        0x00,                               // 23    gap
        0x00, 0x00, 0x00, 0x01,             // 24-27 vehicle length 1
        0x00,                               // 28    its zero
        0x00, 0x00, 0x00,                   // 29-31 gap
        0x00, 0x00, 0x00, 0x05,             // 32-35 stopNumber 5
    };
    return b;
}
