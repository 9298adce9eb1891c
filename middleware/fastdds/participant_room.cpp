// The trial of a participant's need: descriptors opened, threads started
// and memory mapped, all held at once, then given back.
#include "participant_room.h"

#include <fastdds/rtps/transport/TCPv4TransportDescriptor.h>
#include <fastdds/rtps/transport/TCPv6TransportDescriptor.h>
#include <fastdds/rtps/transport/UDPv4TransportDescriptor.h>
#include <fastdds/rtps/transport/UDPv6TransportDescriptor.h>
#include <fastdds/rtps/transport/shared_mem/SharedMemTransportDescriptor.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace fdds = eprosima::fastdds::dds;
namespace frtps = eprosima::fastrtps::rtps;
namespace transport = eprosima::fastdds::rtps;

namespace vt::fastdds {

namespace {

// Per participant: the event thread and one more.
constexpr int kParticipantThreads = 2;
// Per transport, beyond its stacks: 1092 KiB measured for a UDPv4
// transport with its two channels, 2241 KiB for UDPv4 and shared memory
// with five, so about 1120 KiB each; rounded up for the heap's growth steps
// (a heap that cannot grow in place takes 1 MiB at a time elsewhere).
constexpr std::size_t kTransportMemory = 1280u * 1024u;
// Per socket transport: its event loop (an eventfd, an epoll and a timerfd)
// and its sending socket, which comes after the interface list's netlink
// socket has been closed again, besides a socket per receiving channel.
// Shared memory: three.
constexpr int kSocketTransportDescriptors = 4;
constexpr int kSharedMemoryDescriptors = 3;

struct Transport {
    int32_t kind;
    bool multicast;
};

// The transports a participant with `qos` registers: the built-in UDPv4 and
// shared memory, and the user's.
std::vector<Transport> transports_of(const fdds::DomainParticipantQos &qos)
{
    std::vector<Transport> list;
    if (qos.transport().use_builtin_transports) {
        list.push_back({LOCATOR_KIND_UDPv4, true});
        list.push_back({LOCATOR_KIND_SHM, false});
    }
    for (const auto &descriptor : qos.transport().user_transports) {
        const transport::TransportDescriptorInterface *d = descriptor.get();
        if (dynamic_cast<const transport::SharedMemTransportDescriptor *>(d))
            list.push_back({LOCATOR_KIND_SHM, false});
        else if (dynamic_cast<const transport::UDPv6TransportDescriptor *>(d))
            list.push_back({LOCATOR_KIND_UDPv6, true});
        else if (dynamic_cast<const transport::TCPv4TransportDescriptor *>(d))
            list.push_back({LOCATOR_KIND_TCPv4, false});
        else if (dynamic_cast<const transport::TCPv6TransportDescriptor *>(d))
            list.push_back({LOCATOR_KIND_TCPv6, false});
        else   // UDPv4, and any other kind counted as one
            list.push_back({LOCATOR_KIND_UDPv4, true});
    }
    return list;
}

int count_of_kind(const frtps::LocatorList_t &list, int32_t kind)
{
    int n = 0;
    for (const frtps::Locator_t &locator : list)
        if (locator.kind == kind) ++n;
    return n;
}

// The channels `t` listens on: one per locator of its kind in the QoS,
// Fast DDS's defaults for a pair of lists left empty.
int channels_of(const Transport &t, const fdds::WireProtocolConfigQos &wire)
{
    const auto &meta_uc = wire.builtin.metatrafficUnicastLocatorList;
    const auto &meta_mc = wire.builtin.metatrafficMulticastLocatorList;
    const auto &user_uc = wire.default_unicast_locator_list;
    const auto &user_mc = wire.default_multicast_locator_list;
    int channels = 0;
    if (meta_uc.empty() && meta_mc.empty())
        channels += 1 + (t.multicast ? 1 : 0);
    else
        channels += count_of_kind(meta_uc, t.kind) + count_of_kind(meta_mc, t.kind);
    if (user_uc.empty() && user_mc.empty())
        channels += 1;
    else
        channels += count_of_kind(user_uc, t.kind) + count_of_kind(user_mc, t.kind);
    return channels;
}

// Descriptors opened and closed again.
class HeldDescriptors {
public:
    bool take(int count)
    {
        fds_.reserve((std::size_t)count);
        for (int i = 0; i < count; ++i) {
            const int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (fd < 0) return false;
            fds_.push_back(fd);
        }
        return true;
    }
    ~HeldDescriptors()
    {
        for (int fd : fds_) close(fd);
    }

private:
    std::vector<int> fds_;
};

// Threads started with the default stack, each waiting until the end. glibc
// keeps the stacks of ended threads for the next ones, so Fast DDS's
// threads start on the stacks that the trial mapped.
class HeldThreads {
public:
    bool start(int count)
    {
        try {
            threads_.reserve((std::size_t)count);
            for (int i = 0; i < count; ++i)
                threads_.emplace_back([this] {
                    std::unique_lock<std::mutex> hold(lock_);
                    go_.wait(hold, [this] { return done_; });
                });
        } catch (const std::exception &) {
            return false;   // no room for a thread, or for the list of them
        }
        return true;
    }
    ~HeldThreads()
    {
        {
            std::lock_guard<std::mutex> hold(lock_);
            done_ = true;
        }
        go_.notify_all();
        for (std::thread &t : threads_) t.join();
    }

private:
    std::mutex lock_;
    std::condition_variable go_;
    bool done_ = false;
    std::vector<std::thread> threads_;
};

// Writable private memory, never touched: the kernel weighs it against the
// address-space and data limits and the commit charge, as it weighs the
// heap that grows into it later, and no page of it is ever made.
class HeldMemory {
public:
    bool map(std::size_t bytes)
    {
        void *p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) return false;
        base_ = p;
        bytes_ = bytes;
        return true;
    }
    ~HeldMemory()
    {
        if (base_) munmap(base_, bytes_);
    }

private:
    void *base_ = nullptr;
    std::size_t bytes_ = 0;
};

} // namespace

ParticipantNeed participant_need(const fdds::DomainParticipantQos &qos)
{
    ParticipantNeed need;
    need.threads = kParticipantThreads;
    bool shared_memory = false;
    for (const Transport &t : transports_of(qos)) {
        const int channels = channels_of(t, qos.wire_protocol());
        need.threads += channels;
        need.memory += kTransportMemory;
        if (t.kind == LOCATOR_KIND_SHM) {
            shared_memory = true;
            need.descriptors += kSharedMemoryDescriptors;
        } else {
            need.descriptors += kSocketTransportDescriptors + channels;
        }
    }
    if (shared_memory) ++need.threads;   // its watchdog
    return need;
}

const char *missing_room(const ParticipantNeed &need)
{
    HeldDescriptors descriptors;
    if (!descriptors.take(need.descriptors)) return "descriptors";
    HeldThreads threads;
    if (!threads.start(need.threads)) return "threads";
    HeldMemory memory;
    if (!memory.map(need.memory)) return "memory";
    return nullptr;
}

} // namespace vt::fastdds
