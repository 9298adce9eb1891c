// One writer and/or one reader of accident reports in a participant of its
// own, made either through our layer (AccidentDataWriter::write, a
// listener's take on loan) or straight on Fast DDS with the type that
// fastddsgen generates (DataWriter::write, a listener's take on loan). The
// bench modes are written once over this interface, so both paths do the
// same work around the engine.
#ifndef VT_BENCH_CHANNEL_H
#define VT_BENCH_CHANNEL_H

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace vt::bench {

enum class QosKind {
    Latency,    // reliable, keep last 1: one sample in flight
    Throughput, // reliable, keep all, a deep history: nothing dropped, writer paced by acks
    Reports,    // the programs' defaults: what wreckwatch and wreckfeed use
};

struct ChannelSpec {
    int domain = 0;
    std::string write_topic;  // empty: no writer
    std::string read_topic;   // empty: no reader
    QosKind qos = QosKind::Latency;
    std::string raw_type_name; // Fast DDS path: the registered type name (default raw::Accident)
};

// What a reader hands over: a view of the sample taken, valid during the call.
struct ReportView {
    const char *timestamp;
    const char *route;
    const char *vehicle;
    int32_t stopNumber;
};

class Channel {
public:
    // Called on a thread of Fast DDS for each valid sample taken.
    using Receive = std::function<void(const ReportView &)>;

    virtual ~Channel() = default;
    virtual bool ok() const = 0;
    // Writes the worked-example report with stopNumber = seq.
    virtual bool write(int32_t seq) = 0;
    // Waits until the writer sees a reader and the reader a writer (each
    // that this channel has), at most `timeout`.
    bool wait_matched(std::chrono::milliseconds timeout)
    {
        return poll(timeout, [this] { return matched(); });
    }
    // Waits until the writer sees no reader any more, at most `timeout`.
    bool wait_unmatched(std::chrono::milliseconds timeout)
    {
        return poll(timeout, [this] { return writer_readers() == 0; });
    }

protected:
    // Whether the writer sees a reader and the reader a writer, now.
    virtual bool matched() = 0;
    // Readers the writer sees now (0 without a writer).
    virtual int writer_readers() = 0;

private:
    template <class Done>
    static bool poll(std::chrono::milliseconds timeout, Done done)
    {
        const auto until = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < until) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
};

std::unique_ptr<Channel> make_ours(const ChannelSpec &spec, Channel::Receive receive);
// Fast DDS set as our layer sets it, and Fast DDS with its own defaults
// (see channel_fastdds.cpp).
std::unique_ptr<Channel> make_fastdds(const ChannelSpec &spec, Channel::Receive receive);
std::unique_ptr<Channel> make_fastdds_defaults(const ChannelSpec &spec, Channel::Receive receive);

// "ours", "fastdds" or "fastdds-defaults"; nullptr for another name.
using ChannelMaker = std::unique_ptr<Channel> (*)(const ChannelSpec &, Channel::Receive);
ChannelMaker channel_maker(const std::string &impl);

// Samples a deep history holds (QosKind::Throughput).
constexpr int32_t kDeepHistory = 20000;

// The sample every channel writes (the worked example of the wire format).
constexpr const char *kTimestamp = "08:15";
constexpr const char *kRoute = "R7";
constexpr const char *kVehicle = "";

} // namespace vt::bench

#endif
