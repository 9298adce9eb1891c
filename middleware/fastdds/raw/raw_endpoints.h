// Plain Fast DDS endpoints that carry payloads byte for byte, for tests and
// benchmarks that look at the wire or feed hostile bytes to the layer's
// readers. No Fast DDS type shows here. Participants take Fast DDS's
// default settings (the default XML profile), as the layer's do.
#ifndef VT_FASTDDS_RAW_ENDPOINTS_H
#define VT_FASTDDS_RAW_ENDPOINTS_H

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace vt::raw {

using Bytes = std::vector<unsigned char>;

// A reliable, keep-all writer of topic_name with type name type_name in its
// own participant of domain_id. Each payload goes out exactly as given.
class RawWriter {
public:
    RawWriter(int domain_id, const std::string &topic_name, const std::string &type_name);
    ~RawWriter();
    RawWriter(const RawWriter &) = delete;
    RawWriter &operator=(const RawWriter &) = delete;

    bool ok() const;
    // Waits until at least `readers` readers are matched, at most timeout.
    bool wait_for_readers(int readers, std::chrono::milliseconds timeout);
    bool write(const Bytes &payload);
    // Waits until every matched reader has acknowledged what was written.
    bool wait_for_acknowledgments(std::chrono::milliseconds timeout);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// A reliable, keep-all reader of topic_name with type name type_name in its
// own participant of domain_id.
class RawReader {
public:
    RawReader(int domain_id, const std::string &topic_name, const std::string &type_name);
    ~RawReader();
    RawReader(const RawReader &) = delete;
    RawReader &operator=(const RawReader &) = delete;

    bool ok() const;
    bool wait_for_writers(int writers, std::chrono::milliseconds timeout);
    // Takes what has arrived, waiting up to timeout for at least `count`
    // payloads in all; returns what it took.
    std::vector<Bytes> take(std::size_t count, std::chrono::milliseconds timeout);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// What a participant of domain_id made with the default settings uses: its
// unicast and multicast locators (as "UDPv4:[address]:port" texts), and
// whether Fast DDS's built-in transports are on.
struct ParticipantNetwork {
    bool builtin_transports = true;
    std::vector<std::string> unicast;
    std::vector<std::string> multicast;
    std::vector<std::string> initial_peers;
};
ParticipantNetwork default_participant_network(int domain_id);

} // namespace vt::raw

#endif
