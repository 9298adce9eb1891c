// Whether the process has room for one more participant now. Fast DDS sets
// a participant up in code that does not survive a lack of room: it ends
// the process when a thread cannot start (noexcept), writes through an
// allocation it does not check, asserts when a transport is torn down
// half made, and carries on with no socket when it runs out of
// descriptors. So the layer asks first: it takes what the participant's
// set-up will take, all at once, and gives it back.
//
// What a set-up takes, as measured (bench/setup/participant_need.cpp,
// 8 MiB default stacks):
//
//   transports                 threads  beyond stacks  descriptors
//   UDPv4 on 127.0.0.1 only       4        1092 KiB          6
//   (the loopback profile)
//   Fast DDS's defaults           8        2241 KiB         10
//   (UDPv4 and shared memory)
//
// participant_need() builds these figures from the participant's QoS: per
// participant an event thread and one more; per transport one receiving
// thread for each locator it listens on (Fast DDS's defaults when the QoS
// lists none: metatraffic multicast where the transport has multicast,
// metatraffic unicast, user unicast); shared memory adds its watchdog.
// UDPv6 and TCP, which were not measured, count as UDPv4 (TCP without
// multicast).
#ifndef VT_FASTDDS_PARTICIPANT_ROOM_H
#define VT_FASTDDS_PARTICIPANT_ROOM_H

#include <fastdds/dds/domain/qos/DomainParticipantQos.hpp>

#include <cstddef>

namespace vt::fastdds {

// What one participant's set-up takes from the process at its peak.
struct ParticipantNeed {
    int threads = 0;           // started with the default stack
    std::size_t memory = 0;    // address space beyond the threads' stacks
    int descriptors = 0;       // open side by side
};

// The need of a participant created with `qos`.
ParticipantNeed participant_need(const eprosima::fastdds::dds::DomainParticipantQos &qos);

// NULL when the process could hold `need` now; else what it lacks
// ("threads", "memory", "descriptors").
const char *missing_room(const ParticipantNeed &need);

} // namespace vt::fastdds

#endif
