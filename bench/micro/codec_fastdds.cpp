// Fast DDS's own type support: the C++ type and TopicDataType that
// fastddsgen makes from the IDL, serialised with Fast CDR through the
// TopicDataType's serialize and deserialize, as Fast DDS calls them.
#include <fastdds/rtps/common/SerializedPayload.h>

#include "bench_util.h"
#include "fastdds/RawTypesPubSubTypes.h"

namespace vt::bench {

namespace {

using eprosima::fastrtps::rtps::SerializedPayload_t;

// register_type calls fill by its plain name, so the sample's type alone decides whether this
// overload or the one for raw::Position runs.
void fill(raw::Accident &r, const AccidentValues &v)
{
    r.timestamp(v.timestamp.c_str());
    r.route(v.route.c_str());
    r.vehicle(v.vehicle.c_str());
    r.stopNumber(v.stopNumber);
}

void fill(raw::Position &r, const PositionValues &v)
{
    r.timestamp(v.timestamp.c_str());
    r.route(v.route.c_str());
    r.vehicle(v.vehicle.c_str());
    r.stopNumber(v.stopNumber);
    r.numStops(v.numStops);
    r.timeBetweenStops(v.timeBetweenStops);
    r.trafficConditions(v.trafficConditions.c_str());
    r.fillInRatio(v.fillInRatio);
}

template <class Type, class PubSub, class Values>
void register_type(const char *type, const Values &(*values)(Case))
{
    for (Case c : kCases) {
        // The lambda runs after register_type has returned, so it has to hold its own copies of c
        // and values; references to them would dangle.
        register_row(row_name(type, c, "encode", "fastdds"), [=](benchmark::State &state) {
            PubSub support;
            Type sample;
            fill(sample, values(c));
            SerializedPayload_t payload(kBufferSize);
            // This first call sets payload.length, which run_step is then given as the encoded
            // size. It comes before the allocation count starts, as does the making of the
            // payload.
            support.serialize(&sample, &payload);
            run_step(state, payload.length, [&] { return support.serialize(&sample, &payload); });
        });
        register_row(row_name(type, c, "decode", "fastdds"), [=](benchmark::State &state) {
            PubSub support;
            Type sample, out;
            fill(sample, values(c));
            SerializedPayload_t payload(kBufferSize);
            support.serialize(&sample, &payload);
            // Every pass reads the same payload and overwrites the same out, so building either is
            // not timed.
            run_step(state, payload.length, [&] { return support.deserialize(&payload, &out); });
        });
    }
}

// Initialising this constant makes the registrations; its value is not read. Each type gets four
// rows, two cases by two directions, such as Accident/worked/encode/fastdds.
[[maybe_unused]] const int registered = [] {
    register_type<raw::Accident, raw::AccidentPubSubType>("Accident", accident_values);
    register_type<raw::Position, raw::PositionPubSubType>("Position", position_values);
    return 0;
}();

} // namespace

} // namespace vt::bench
