// Helpers of the DDS layer tests.
#include "dds_test_support.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "WreckCodec.h"
#include "accident_example.h"

namespace vt::test {

// Supplies what the DDS tests are assembled from: a guard on the transport profile, a watchdog, a
// log capture, sample builders and a participant with its entities. The usual path is to open an
// AccidentParticipant, ask it for a writer and a reader, wait until they are matched, write
// samples from make_sample and gather them with take_until. Setup failures come back as null
// pointers, which the calling test has to check. LogCapture changes process-wide log settings, so
// captures must not overlap.
const char *const kTopic = "R5190_vtrane: PT/ACC";

void LoopbackTest::SetUp()
{
    const char *profile = std::getenv("FASTRTPS_DEFAULT_PROFILES_FILE");
    // The pointer is tested before it is dereferenced, so an unset variable and an empty one fail
    // alike. A fatal failure here makes gtest skip the test body.
    ASSERT_TRUE(profile && *profile)
        << "FASTRTPS_DEFAULT_PROFILES_FILE is not set: these tests send DDS traffic and must run with the "
           "project's loopback profile (config/loopback_profile.xml); run them through ctest, or set it and "
           "SKIP_DEFAULT_XML_FILE=1 by hand";
    ASSERT_TRUE(std::ifstream(profile).good()) << "the profile " << profile << " cannot be read";
    // Only the path is searched, not the file's contents, so a profile is accepted only if its
    // path contains "loopback", as config/loopback_profile.xml does.
    ASSERT_NE(std::strstr(profile, "loopback"), nullptr)
        << "FASTRTPS_DEFAULT_PROFILES_FILE must name the loopback profile, not " << profile;
}

Watchdog::Watchdog(std::chrono::milliseconds timeout, std::string what)
{
    // The timeout and the name are captured by value, because the constructor's parameters are
    // gone while the thread still waits. The other members are declared before thread_ and so
    // exist before it starts.
    thread_ = std::thread([this, timeout, what] {
        std::unique_lock<std::mutex> hold(lock_);
        // The predicate covers spurious wake-ups and a finish that comes before the wait begins.
        // The result is false only if finished_ is still unset at the timeout.
        if (!done_.wait_for(hold, timeout, [this] { return finished_; })) {
            std::fprintf(stderr, "watchdog: %s did not end within %lld ms (deadlock?)\n", what.c_str(),
                         (long long)timeout.count());
            std::fflush(stderr);
            // _Exit runs no destructors or atexit handlers, which could block on the very deadlock
            // being reported.
            std::_Exit(3);
        }
    });
}

Watchdog::~Watchdog()
{
    {
        // Setting the flag under the lock keeps the notification from falling between the thread's
        // check and its sleep, where it would be lost. The lock is released before the join, since
        // the thread needs it to wake up.
        std::lock_guard<std::mutex> hold(lock_);
        finished_ = true;
    }
    done_.notify_one();
    thread_.join();
}

LogCapture::LogCapture()
    : saved_instrumentation_(DDSLog_g_instrumentationMask), saved_submodules_(DDSLog_g_submoduleMask)
{
    DDSLog_g_instrumentationMask = RTI_LOG_BIT_EXCEPTION;
    DDSLog_g_submoduleMask = DDS_SUBMODULE_MASK_ALL;
    RTILog_setSink(&LogCapture::sink, this);
}

LogCapture::~LogCapture()
{
    // The sink is detached first, so that later messages are not directed at an object being
    // destroyed. It returns to null, not to an earlier sink.
    RTILog_setSink(nullptr, nullptr);
    DDSLog_g_instrumentationMask = saved_instrumentation_;
    DDSLog_g_submoduleMask = saved_submodules_;
}

void LogCapture::sink(const char *context, const char *text, void *user)
{
    auto *self = static_cast<LogCapture *>(user);
    std::lock_guard<std::mutex> hold(self->lock_);
    // A null pointer becomes an empty string, since building a std::string from null is undefined.
    self->entries_.push_back({context ? context : "", text ? text : ""});
}

std::vector<LogCapture::Entry> LogCapture::entries()
{
    // Callers get a copy made under the lock and can walk it while the sink goes on adding
    // entries.
    std::lock_guard<std::mutex> hold(lock_);
    return entries_;
}

bool LogCapture::contains(const std::string &context, const std::string &text)
{
    // Both strings must match in full, including the newline that ends a message.
    for (const Entry &e : entries())
        if (e.context == context && e.text == text) return true;
    return false;
}

bool LogCapture::contains_text(const std::string &text)
{
    for (const Entry &e : entries())
        if (e.text.find(text) != std::string::npos) return true;
    return false;
}

void SampleDeleter::operator()(Accident *sample) const
{
    AccidentTypeSupport::delete_data(sample, DDS_TYPE_DEALLOCATION_PARAMS_DEFAULT);
}

// Returns an empty pointer if the allocation fails. At most 255 characters of each text are
// copied, and shorter text is padded with zeros up to that length.
SamplePtr make_sample(const char *timestamp, const char *route, const char *vehicle, DDS_Long stop)
{
    SamplePtr sample(AccidentTypeSupport::create_data(DDS_TYPE_ALLOCATION_PARAMS_DEFAULT));
    if (!sample) return sample;
    std::strncpy(sample->timestamp, timestamp, 255);
    std::strncpy(sample->route, route, 255);
    std::strncpy(sample->vehicle, vehicle, 255);
    sample->stopNumber = stop;
    return sample;
}

SamplePtr example_sample() { return make_sample(kExampleTimestamp, kExampleRoute, kExampleVehicle, kExampleStop); }

std::vector<unsigned char> example_bytes(DDS_Long stop)
{
    std::vector<unsigned char> bytes = example_cdr_le();
    // Replaces just the four bytes of the stop number, in the host's byte order: on a
    // little-endian host 5 becomes 05 00 00 00.
    std::memcpy(&bytes[kExampleStopOffset], &stop, 4);
    return bytes;
}

DDS_DataWriterQos reliable_writer_qos()
{
    DDS_DataWriterQos qos = DDS_DATAWRITER_QOS_DEFAULT;
    qos.reliability.kind = DDS_RELIABLE_RELIABILITY_QOS;
    // Keep-all matters to tests that count samples: with keep-last, a newer sample may push out
    // one that has not been taken yet.
    qos.history.kind = DDS_KEEP_ALL_HISTORY_QOS;
    return qos;
}

DDS_DataReaderQos reliable_reader_qos()
{
    DDS_DataReaderQos qos = DDS_DATAREADER_QOS_DEFAULT;
    qos.reliability.kind = DDS_RELIABLE_RELIABILITY_QOS;
    qos.history.kind = DDS_KEEP_ALL_HISTORY_QOS;
    return qos;
}

AccidentParticipant::AccidentParticipant(int domain, const char *type_name)
{
    participant = DDSDomainParticipantFactory::get_instance()->create_participant(
        domain, DDS_PARTICIPANT_QOS_DEFAULT, nullptr, DDS_STATUS_MASK_NONE);
    // An early return leaves the remaining pointers null, and writer() and reader() then return
    // null too. The type has to be registered before the topic that names it.
    if (!participant) return;
    if (AccidentTypeSupport::register_type(participant, type_name) != DDS_RETCODE_OK) return;
    topic = participant->create_topic(kTopic, type_name, DDS_TOPIC_QOS_DEFAULT, nullptr, DDS_STATUS_MASK_NONE);
    publisher = participant->create_publisher(DDS_PUBLISHER_QOS_DEFAULT, nullptr, DDS_STATUS_MASK_NONE);
    subscriber = participant->create_subscriber(DDS_SUBSCRIBER_QOS_DEFAULT, nullptr, DDS_STATUS_MASK_NONE);
}

AccidentParticipant::~AccidentParticipant()
{
    // A test that deletes the participant itself sets the pointer to null to skip this. Otherwise
    // the contents go first, because a participant that still holds entities refuses deletion.
    if (!participant) return;
    EXPECT_EQ(participant->delete_contained_entities(), DDS_RETCODE_OK);
    EXPECT_EQ(DDSDomainParticipantFactory::get_instance()->delete_participant(participant), DDS_RETCODE_OK);
}

AccidentDataWriter *AccidentParticipant::writer(const DDS_DataWriterQos &qos)
{
    if (!publisher || !topic) return nullptr;
    return AccidentDataWriter::narrow(publisher->create_datawriter(topic, qos, nullptr, DDS_STATUS_MASK_NONE));
}

AccidentDataReader *AccidentParticipant::reader(const DDS_DataReaderQos &qos, DDSDataReaderListener *listener,
                                                DDS_StatusMask mask)
{
    if (!subscriber || !topic) return nullptr;
    return AccidentDataReader::narrow(subscriber->create_datareader(topic, qos, listener, mask));
}

bool wait_matched(DDSDataWriter *writer, int n, std::chrono::milliseconds timeout)
{
    // A null writer gives false at once. The count is the current one, so readers that have left
    // no longer count.
    return writer && wait_until(
                         [&] {
                             DDS_PublicationMatchedStatus status{};
                             writer->get_publication_matched_status(status);
                             return status.current_count >= n;
                         },
                         timeout);
}

bool wait_matched(DDSDataReader *reader, int n, std::chrono::milliseconds timeout)
{
    return reader && wait_until(
                         [&] {
                             DDS_SubscriptionMatchedStatus status{};
                             reader->get_subscription_matched_status(status);
                             return status.current_count >= n;
                         },
                         timeout);
}

DDS_ReturnCode_t take_all(AccidentDataReader *reader, std::vector<Received> &out)
{
    AccidentSeq data;
    DDS_SampleInfoSeq infos;
    const DDS_ReturnCode_t rc = reader->take(data, infos, DDS_LENGTH_UNLIMITED, DDS_ANY_SAMPLE_STATE,
                                             DDS_ANY_VIEW_STATE, DDS_ANY_INSTANCE_STATE);
    // With nothing waiting, the code is returned and out stays as it was. There is no loan to give
    // back on this path.
    if (rc != DDS_RETCODE_OK) return rc;
    // Entries without valid data only report a state change and are skipped. The strings are
    // copied before return_loan, after which the loaned samples must not be used.
    for (DDS_Long i = 0; i < data.length(); ++i)
        if (infos[i].valid_data)
            out.push_back({data[i].timestamp, data[i].route, data[i].vehicle, data[i].stopNumber});
    return reader->return_loan(data, infos);
}

std::vector<Received> take_until(AccidentDataReader *reader, std::size_t n, std::chrono::milliseconds timeout)
{
    std::vector<Received> out;
    wait_until(
        [&] {
            // take_all appends, so samples add up over the polls. After a timeout the result holds
            // fewer than n, and one take can also bring it above n.
            take_all(reader, out);
            return out.size() >= n;
        },
        timeout);
    return out;
}

} // namespace vt::test
