// The read path decodes each payload where Fast DDS keeps it, between Fast
// DDS's take and its return_loan. That holds only as long as Fast DDS's loan
// keeps the payload of a taken sample valid until its return_loan, even when
// the sample has left the reader's history and new samples have arrived in
// its place. This test holds the decode of one taken sample until more
// samples have replaced it, then checks what was decoded. Domain 180.
#include <condition_variable>
#include <mutex>
#include <thread>

#include "AccidentSeq.h"
#include "WreckCodec.h"
#include "dds_test_support.h"

namespace vt::test {
namespace {

using namespace std::chrono_literals;

// The first decode after arm() waits until release(), so that the test can
// deliver samples while a taken payload is being decoded.
class DecodeHold {
public:
    void arm()
    {
        std::lock_guard<std::mutex> hold(lock_);
        armed_ = true;
    }
    bool wait_decoding()
    {
        std::unique_lock<std::mutex> hold(lock_);
        return changed_.wait_for(hold, 10s, [this] { return decoding_; });
    }
    void release()
    {
        {
            std::lock_guard<std::mutex> hold(lock_);
            released_ = true;
        }
        changed_.notify_all();
    }
    // Called by the decode: waits there when armed.
    void pass()
    {
        std::unique_lock<std::mutex> hold(lock_);
        if (!armed_) return;
        armed_ = false;
        decoding_ = true;
        changed_.notify_all();
        changed_.wait_for(hold, 10s, [this] { return released_; });
    }

private:
    std::mutex lock_;
    std::condition_variable changed_;
    bool armed_ = false, decoding_ = false, released_ = false;
};

DecodeHold decode_hold;
PRESTypePluginDeserializeFunction accident_deserialize = nullptr;

RTIBool held_deserialize(PRESTypePluginEndpointData endpoint, void **sample, RTIBool *drop, RTICdrStream *stream,
                         RTIBool encapsulation, RTIBool body, void *qos)
{
    decode_hold.pass();
    return accident_deserialize(endpoint, sample, drop, stream, encapsulation, body, qos);
}

// The typed endpoints, for the type support of the registration below.
class Reader : public AccidentDataReader {
public:
    explicit Reader(DDSDataReader *impl) : AccidentDataReader(impl) {}
};

class Writer : public AccidentDataWriter {
public:
    explicit Writer(DDSDataWriter *impl) : AccidentDataWriter(impl) {}
};

using PayloadLifetime = ParticipantTest<180>;

TEST_F(PayloadLifetime, ATakenPayloadOutlivesTheSamplesThatReplaceItUntilTheLoanEnds)
{
    PRESTypePlugin *plugin = WreckCodec_new();
    accident_deserialize = plugin->deserializeFnc;
    plugin->deserializeFnc = held_deserialize;
    plugin->_userBuffer = new EndpointTypeSupport<Reader, Writer>;
    ASSERT_EQ(participant->register_type("Accident", plugin, nullptr, 1), DDS_RETCODE_OK);
    WreckCodec_delete(plugin);   // the participant works with its copy

    DDSTopic *topic = participant->create_topic(kTopic, "Accident", DDS_TOPIC_QOS_DEFAULT, nullptr, 0);
    DDSSubscriber *subscriber = participant->create_subscriber(DDS_SUBSCRIBER_QOS_DEFAULT, nullptr, 0);
    DDSPublisher *publisher = participant->create_publisher(DDS_PUBLISHER_QOS_DEFAULT, nullptr, 0);
    ASSERT_TRUE(topic && subscriber && publisher);
    // One sample kept: each arrival replaces the one before in the history.
    DDS_DataReaderQos reader_qos = reliable_reader_qos();
    reader_qos.history.kind = DDS_KEEP_LAST_HISTORY_QOS;
    reader_qos.history.depth = 1;
    auto *reader = AccidentDataReader::narrow(subscriber->create_datareader(topic, reader_qos, nullptr, 0));
    auto *writer = AccidentDataWriter::narrow(
        publisher->create_datawriter(topic, reliable_writer_qos(), nullptr, 0));
    ASSERT_TRUE(reader && writer);
    ASSERT_TRUE(wait_matched(writer, 1));
    const DDS_Duration_t acked{10, 0};

    ASSERT_EQ(writer->write(*make_sample("08:15", "R7", "V1", 1), DDS_HANDLE_NIL), DDS_RETCODE_OK);
    ASSERT_EQ(writer->wait_for_acknowledgments(acked), DDS_RETCODE_OK);

    decode_hold.arm();
    std::vector<Received> first;
    DDS_ReturnCode_t first_rc = DDS_RETCODE_ERROR;
    std::thread taker([&] { first_rc = take_all(reader, first); });
    const bool decoding = decode_hold.wait_decoding();
    if (decoding) {
        // The taken sample has left the history; these arrive in its place,
        // in payloads of the reader's pool.
        for (DDS_Long stop = 100; stop < 108; ++stop)
            EXPECT_EQ(writer->write(*make_sample("23:59:59", "X9999999", "BUS-4242", stop), DDS_HANDLE_NIL),
                      DDS_RETCODE_OK);
        EXPECT_EQ(writer->wait_for_acknowledgments(acked), DDS_RETCODE_OK);
    }
    decode_hold.release();
    taker.join();
    ASSERT_TRUE(decoding) << "the take never reached the decode";

    ASSERT_EQ(first_rc, DDS_RETCODE_OK);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], (Received{"08:15", "R7", "V1", 1}));
    // The samples written while it was decoded did arrive: the last is kept.
    const std::vector<Received> later = take_until(reader, 1);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0], (Received{"23:59:59", "X9999999", "BUS-4242", 107}));
}

} // namespace
} // namespace vt::test
