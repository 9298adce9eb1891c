// Our type support: the plug-in's encode and decode entry points, called as
// the layer's carrier type calls them for each sample (a fresh stream over
// the payload, the header, identifier 1).
#include <cstring>
#include <vector>

#include "WreckCodec.h"
#include "bench_util.h"
#include "PlaceCodec.h"

namespace vt::bench {

namespace {

// Puts one type's record, values and plug-in calls behind fixed names, so that the register_type
// template can drive either plug-in without knowing its function names.
struct AccidentOps {
    using Record = Accident;
    using Values = AccidentValues;
    static Record *create() { return WreckCodecSupport_create_data(); }
    static void destroy(Record *r) { WreckCodecSupport_destroy_data(r); }
    // Copies into the string storage that create gave the record; for the max case each string
    // needs room for 255 characters and the NUL.
    static void fill(Record *r, const Values &v)
    {
        std::strcpy(r->timestamp, v.timestamp.c_str());
        std::strcpy(r->route, v.route.c_str());
        std::strcpy(r->vehicle, v.vehicle.c_str());
        r->stopNumber = v.stopNumber;
    }
    static RTIBool encode(const Record *r, RTICdrStream *s)
    {
        // No endpoint stands behind the call, hence the null arguments. The two TRUE flags ask for
        // the header and the body, so the stream's final position covers both.
        return WreckCodec_serialize(nullptr, r, s, TRUE, RTI_CDR_ENCAPSULATION_ID_CDR_LE, TRUE, nullptr);
    }
    static RTIBool decode(Record *r, RTICdrStream *s)
    {
        // The header is read as well as the body, so the stream must start at the first header
        // byte.
        return WreckCodec_deserialize_sample(nullptr, r, s, TRUE, TRUE, nullptr);
    }
};

struct PositionOps {
    using Record = Position;
    using Values = PositionValues;
    static Record *create() { return PlaceCodecSupport_create_data(); }
    static void destroy(Record *r) { PlaceCodecSupport_destroy_data(r); }
    static void fill(Record *r, const Values &v)
    {
        std::strcpy(r->timestamp, v.timestamp.c_str());
        std::strcpy(r->route, v.route.c_str());
        std::strcpy(r->vehicle, v.vehicle.c_str());
        r->stopNumber = v.stopNumber;
        r->numStops = v.numStops;
        r->timeBetweenStops = v.timeBetweenStops;
        std::strcpy(r->trafficConditions, v.trafficConditions.c_str());
        r->fillInRatio = v.fillInRatio;
    }
    static RTIBool encode(const Record *r, RTICdrStream *s)
    {
        return PlaceCodec_serialize(nullptr, r, s, TRUE, RTI_CDR_ENCAPSULATION_ID_CDR_LE, TRUE, nullptr);
    }
    static RTIBool decode(Record *r, RTICdrStream *s)
    {
        return PlaceCodec_deserialize_sample(nullptr, r, s, TRUE, TRUE, nullptr);
    }
};

inline unsigned int used(const RTICdrStream &s) { return (unsigned int)(s._currentPosition - s._buffer); }

// Each call sets up a new stream, so writing starts at the front of buf and replaces the previous
// bytes. Returns the encoded size, or 0 on failure; a successful encode has at least written its
// header, so 0 is unambiguous.
template <class Ops>
unsigned int encode_into(const typename Ops::Record *r, std::vector<char> &buf)
{
    RTICdrStream s;
    RTICdrStream_init(&s);
    RTICdrStream_set(&s, buf.data(), (unsigned int)buf.size());
    return Ops::encode(r, &s) ? used(s) : 0;
}

template <class Ops>
void register_type(const char *type, const typename Ops::Values &(*values)(Case))
{
    for (Case c : kCases) {
        register_row(row_name(type, c, "encode", "ours"), [=](benchmark::State &state) {
            typename Ops::Record *sample = Ops::create();
            Ops::fill(sample, values(c));
            std::vector<char> buf(kBufferSize);
            unsigned int size = encode_into<Ops>(sample, buf);
            // Setting up the stream is part of the timed step, and a size of 0 ends the benchmark
            // with an error.
            run_step(state, size, [&] { return encode_into<Ops>(sample, buf) != 0; });
            Ops::destroy(sample);
        });
        register_row(row_name(type, c, "decode", "ours"), [=](benchmark::State &state) {
            typename Ops::Record *sample = Ops::create();
            typename Ops::Record *out = Ops::create();
            Ops::fill(sample, values(c));
            std::vector<char> buf(kBufferSize);
            unsigned int size = encode_into<Ops>(sample, buf);
            run_step(state, size, [&] {
                RTICdrStream s;
                RTICdrStream_init(&s);
                // Decoding moves the stream's position, so each pass needs a new one. It is
                // bounded by size, not by buf.size(), so the decoder sees where the payload really
                // ends.
                RTICdrStream_set(&s, buf.data(), size);
                return Ops::decode(out, &s) == TRUE;
            });
            // Also reached when a step fails, since run_step then returns normally; both records
            // are released either way.
            Ops::destroy(out);
            Ops::destroy(sample);
        });
    }
}

// Runs at static initialisation. Only the addresses of the value functions are passed here; they
// are first called when a benchmark runs.
[[maybe_unused]] const int registered = [] {
    register_type<AccidentOps>("Accident", accident_values);
    register_type<PositionOps>("Position", position_values);
    return 0;
}();

} // namespace

} // namespace vt::bench
