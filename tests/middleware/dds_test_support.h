// Helpers of the tests of the DDS layer and of the Accident endpoints: the
// loopback guard, bounded waits, a log capture, Accident samples and a
// participant with the Accident type registered.
#ifndef VT_TESTS_DDS_TEST_SUPPORT_H
#define VT_TESTS_DDS_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Accident.h"
#include "AccidentDataReader.h"
#include "AccidentDataWriter.h"
#include "AccidentTypeSupport.h"
#include "dds_cpp.h"

namespace vt::test {

extern const char *const kTopic;   // "R5190_vtrane: PT/ACC"

// Fails the test unless the loopback profile is in force, so that a test
// run by hand never falls back to Fast DDS's default transports.
class LoopbackTest : public ::testing::Test {
protected:
    void SetUp() override;
};

// A bare participant of domain `Domain` for each test, emptied and deleted
// after it.
template <DDS_DomainId_t Domain>
class ParticipantTest : public LoopbackTest {
protected:
    void SetUp() override
    {
        LoopbackTest::SetUp();
        participant = DDSDomainParticipantFactory::get_instance()->create_participant(
            Domain, DDS_PARTICIPANT_QOS_DEFAULT, nullptr, 0);
        ASSERT_TRUE(participant);
    }
    void TearDown() override
    {
        if (!participant) return;
        EXPECT_EQ(participant->delete_contained_entities(), DDS_RETCODE_OK);
        EXPECT_EQ(DDSDomainParticipantFactory::get_instance()->delete_participant(participant), DDS_RETCODE_OK);
    }
    DDSDomainParticipant *participant = nullptr;
};

// Polls pred until it holds or timeout passes; true when it held.
template <class Pred>
bool wait_until(Pred pred, std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!pred()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Ends the process with a message when it is still alive after timeout: a
// deadlock fails the test instead of hanging it.
class Watchdog {
public:
    Watchdog(std::chrono::milliseconds timeout, std::string what);
    ~Watchdog();

private:
    std::mutex lock_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

// Collects what the layer's log prints while it lives.
class LogCapture {
public:
    struct Entry {
        std::string context;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    std::vector<Entry> entries();
    bool contains(const std::string &context, const std::string &text);
    bool contains_text(const std::string &text);

private:
    static void sink(const char *context, const char *text, void *user);
    std::mutex lock_;
    std::vector<Entry> entries_;
    unsigned int saved_instrumentation_;
    unsigned int saved_submodules_;
};

struct SampleDeleter {
    void operator()(Accident *sample) const;
};
using SamplePtr = std::unique_ptr<Accident, SampleDeleter>;

// A sample made by the type support, with the given members.
SamplePtr make_sample(const char *timestamp, const char *route, const char *vehicle, DDS_Long stop);
// The example of the encoding: 08:15, R7, empty vehicle, stop 5; its bytes.
SamplePtr example_sample();
std::vector<unsigned char> example_bytes(DDS_Long stop = 5);

DDS_DataWriterQos reliable_writer_qos();
DDS_DataReaderQos reliable_reader_qos();

// A participant of `domain` with Accident registered as "Accident", the
// topic, a publisher and a subscriber; deleted with all it holds.
class AccidentParticipant {
public:
    explicit AccidentParticipant(int domain, const char *type_name = "Accident");
    ~AccidentParticipant();
    AccidentParticipant(const AccidentParticipant &) = delete;
    AccidentParticipant &operator=(const AccidentParticipant &) = delete;

    AccidentDataWriter *writer(const DDS_DataWriterQos &qos = reliable_writer_qos());
    AccidentDataReader *reader(const DDS_DataReaderQos &qos = reliable_reader_qos(),
                               DDSDataReaderListener *listener = nullptr, DDS_StatusMask mask = 0);

    DDSDomainParticipant *participant = nullptr;
    DDSPublisher *publisher = nullptr;
    DDSSubscriber *subscriber = nullptr;
    DDSTopic *topic = nullptr;
};

// A type support whose hooks make the typed endpoints Reader and Writer,
// for tests that register a table of their own.
template <class Reader, class Writer>
class EndpointTypeSupport : public DDSTypeSupport {
public:
    DDSDataReader *create_datareaderI(DDSDataReader *r) override { return new Reader(r); }
    DDS_ReturnCode_t destroy_datareaderI(DDSDataReader *r) override
    {
        delete r;
        return DDS_RETCODE_OK;
    }
    DDSDataWriter *create_datawriterI(DDSDataWriter *w) override { return new Writer(w); }
    DDS_ReturnCode_t destroy_datawriterI(DDSDataWriter *w) override
    {
        delete w;
        return DDS_RETCODE_OK;
    }
};

// True once the writer is matched with at least n readers.
bool wait_matched(DDSDataWriter *writer, int n, std::chrono::milliseconds timeout = std::chrono::seconds(10));
bool wait_matched(DDSDataReader *reader, int n, std::chrono::milliseconds timeout = std::chrono::seconds(10));

// A reliable writer on one participant and a reader with the fixture's
// Listener on another of the same domain, for tests of what a listener call
// meets. The listener belongs to the fixture and is declared before the
// participants, so that it outlives the reader: TearDown lets a stalled
// call end (Listener::release), joins the writing threads and deletes the
// entities, which waits for the call in progress; the listener goes with
// the fixture after that.
template <class Listener>
class ListenedReaderTest : public LoopbackTest {
protected:
    // The two participants of `domain`, matched.
    void open(int domain)
    {
        sender = std::make_unique<AccidentParticipant>(domain);
        node = std::make_unique<AccidentParticipant>(domain);
        writer = sender->writer();
        reader = node->reader(reliable_reader_qos(), &listener, DDS_DATA_AVAILABLE_STATUS);
        ASSERT_TRUE(writer && reader);
        ASSERT_TRUE(wait_matched(writer, 1));
    }
    // Writes one sample from a thread of its own: a reader of the same
    // process may have its listener called on the writing thread, inside
    // write.
    void write()
    {
        writes.emplace_back([this] { EXPECT_EQ(writer->write(*example_sample(), DDS_HANDLE_NIL), DDS_RETCODE_OK); });
    }
    void TearDown() override
    {
        listener.release();
        for (auto &w : writes) w.join();
        node.reset();
        sender.reset();
    }

    Listener listener;
    std::vector<std::thread> writes;
    std::unique_ptr<AccidentParticipant> sender;
    std::unique_ptr<AccidentParticipant> node;
    AccidentDataWriter *writer = nullptr;
    AccidentDataReader *reader = nullptr;
};

// Takes everything waiting (loaned), copying the members out; returns the
// routes in arrival order.
struct Received {
    std::string timestamp, route, vehicle;
    DDS_Long stop;
    bool operator==(const Received &o) const
    {
        return timestamp == o.timestamp && route == o.route && vehicle == o.vehicle && stop == o.stop;
    }
};
DDS_ReturnCode_t take_all(AccidentDataReader *reader, std::vector<Received> &out);
// Takes until n samples have arrived in all, at most timeout.
std::vector<Received> take_until(AccidentDataReader *reader, std::size_t n,
                                 std::chrono::milliseconds timeout = std::chrono::seconds(10));

} // namespace vt::test

#endif
