#include "accident_sample.h"

#include <cstring>

Sample::Sample() { Accident_initialize(&a); }

Sample::Sample(const char *timestamp, const char *route, const char *vehicle, DDS_Long stop)
{
    Accident_initialize(&a);
    std::strcpy(a.timestamp, timestamp);
    std::strcpy(a.route, route);
    std::strcpy(a.vehicle, vehicle);
    a.stopNumber = stop;
}

Sample::~Sample() { Accident_finalize(&a); }

std::vector<unsigned char> example_cdr_le()
{
    return {
        0x00, 0x01,                         //  0 identifier 1 (CDR_LE), most significant byte first
        0x00, 0x00,                         //  2 options 0
        0x06, 0x00, 0x00, 0x00,             //  4 timestamp length 6; body offset 0
        '0', '8', ':', '1', '5', 0x00,      //  8 "08:15" and its zero
        0x00, 0x00,                         // 14 gap to body offset 12
        0x03, 0x00, 0x00, 0x00,             // 16 route length 3
        'R', '7', 0x00,                     // 20 "R7" and its zero
        0x00,                               // 23 gap
        0x01, 0x00, 0x00, 0x00,             // 24 vehicle length 1: the empty string
        0x00,                               // 28 its zero
        0x00, 0x00, 0x00,                   // 29 gap
        0x05, 0x00, 0x00, 0x00,             // 32 stopNumber 5
    };
}

std::vector<unsigned char> example_cdr_be()
{
    return {
        0x00, 0x00,                         //  0 identifier 0 (CDR_BE)
        0x00, 0x00,                         //  2 options 0
        0x00, 0x00, 0x00, 0x06,             //  4 timestamp length 6
        '0', '8', ':', '1', '5', 0x00,      //  8 "08:15" and its zero
        0x00, 0x00,                         // 14 gap
        0x00, 0x00, 0x00, 0x03,             // 16 route length 3
        'R', '7', 0x00,                     // 20 "R7" and its zero
        0x00,                               // 23 gap
        0x00, 0x00, 0x00, 0x01,             // 24 vehicle length 1
        0x00,                               // 28 its zero
        0x00, 0x00, 0x00,                   // 29 gap
        0x00, 0x00, 0x00, 0x05,             // 32 stopNumber 5
    };
}
