#include "sample_fixture.h"

#include <cstring>

#include "WreckCodec.h"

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

RTICdrStream stream_over(std::vector<unsigned char> &bytes)
{
    RTICdrStream s;
    RTICdrStream_init(&s);
    RTICdrStream_set(&s, reinterpret_cast<char *>(bytes.data()), (unsigned int)bytes.size());
    return s;
}

std::vector<unsigned char> encode(const Accident &a, RTIEncapsulationId id)
{
    std::vector<unsigned char> out(800);
    RTICdrStream s = stream_over(out);
    if (!WreckCodec_serialize(nullptr, &a, &s, TRUE, id, TRUE, nullptr)) return {};
    out.resize((size_t)(s._currentPosition - s._buffer));
    return out;
}
