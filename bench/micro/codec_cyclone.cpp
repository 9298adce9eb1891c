// Cyclone DDS's own type support: the C type and operation table that idlc
// makes from the IDL, with Cyclone's stream functions. Encoding is
// dds_stream_write into a stream whose buffer is already large enough;
// decoding is what Cyclone does with received bytes: dds_stream_normalize_data
// (its check of the bytes, which our decoder also makes) and dds_stream_read.
// Cyclone's stream functions write and read the body only; the 4 header
// bytes are written and passed over by hand, as its serdata does.
#include <cstring>
#include <vector>

#include <dds/dds.h>
#include <dds/ddsi/ddsi_cdrstream.h>

#include "bench_util.h"
#include "cyclone/RawTypes.h"

namespace vt::bench {

namespace {

constexpr uint32_t kXcdr1 = 1;

void fill(raw_Accident &r, const AccidentValues &v)
{
    std::strcpy(r.timestamp, v.timestamp.c_str());
    std::strcpy(r.route, v.route.c_str());
    std::strcpy(r.vehicle, v.vehicle.c_str());
    r.stopNumber = v.stopNumber;
}

void fill(raw_Position &r, const PositionValues &v)
{
    std::strcpy(r.timestamp, v.timestamp.c_str());
    std::strcpy(r.route, v.route.c_str());
    std::strcpy(r.vehicle, v.vehicle.c_str());
    r.stopNumber = v.stopNumber;
    r.numStops = v.numStops;
    r.timeBetweenStops = v.timeBetweenStops;
    std::strcpy(r.trafficConditions, v.trafficConditions.c_str());
    r.fillInRatio = v.fillInRatio;
}

// The header, then the body from the stream's start.
bool encode(dds_ostream_t &os, const void *sample, const uint32_t *ops, std::vector<char> &wire)
{
    os.m_index = 0;
    if (!dds_stream_write(&os, static_cast<const char *>(sample), ops)) return false;
    std::memcpy(wire.data(), "\0\1\0\0", 4);
    std::memcpy(wire.data() + 4, os.m_buffer, os.m_index);
    return true;
}

template <class Type, class Values>
void register_type(const char *type, const dds_topic_descriptor_t &desc, const Values &(*values)(Case))
{
    for (Case c : kCases) {
        register_row(row_name(type, c, "encode", "cyclone"), [=, &desc](benchmark::State &state) {
            Type sample{};
            fill(sample, values(c));
            dds_ostream_t os;
            dds_ostream_init(&os, kBufferSize, kXcdr1);
            std::vector<char> wire(kBufferSize + 4);
            encode(os, &sample, desc.m_ops, wire);
            run_step(state, os.m_index + 4, [&] {
                // The header goes in front of the body in the same buffer.
                os.m_index = 0;
                const uint32_t header = 0x00000100; // 00 01 00 00
                std::memcpy(os.m_buffer, &header, 4);
                os.m_index = 4;
                return dds_stream_write(&os, reinterpret_cast<const char *>(&sample), desc.m_ops) != nullptr;
            });
            dds_ostream_fini(&os);
        });
        register_row(row_name(type, c, "decode", "cyclone"), [=, &desc](benchmark::State &state) {
            Type sample{}, out{};
            fill(sample, values(c));
            dds_ostream_t os;
            dds_ostream_init(&os, kBufferSize, kXcdr1);
            std::vector<char> wire(kBufferSize + 4);
            encode(os, &sample, desc.m_ops, wire);
            const uint32_t size = os.m_index;
            run_step(state, size + 4, [&] {
                char *body = wire.data() + 4;
                uint32_t offset = 0;
                if (!dds_stream_normalize_data(body, &offset, size, false, kXcdr1, desc.m_ops)) return false;
                dds_istream_t is;
                dds_istream_init(&is, size, body, kXcdr1);
                dds_stream_read(&is, reinterpret_cast<char *>(&out), desc.m_ops);
                return true;
            });
            dds_ostream_fini(&os);
        });
    }
}

[[maybe_unused]] const int registered = [] {
    register_type<raw_Accident>("Accident", raw_Accident_desc, accident_values);
    register_type<raw_Position>("Position", raw_Position_desc, position_values);
    return 0;
}();

} // namespace

} // namespace vt::bench
