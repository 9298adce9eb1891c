/*
 * Builds Accident samples on buffers from Accident_initialize and returns them through
 * Accident_finalize; texts are copied without a length check, so callers must keep them within 255
 * characters.
 */
#include "sample_fixture.h"

#include <cstring>

#include "Accident.h"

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
    std::strcpy(a.timestamp, "08:15");
    std::strcpy(a.route, "R7");
    a.vehicle[0] = '\0';
    a.stopNumber = 5;
}
