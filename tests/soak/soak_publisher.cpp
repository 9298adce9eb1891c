#include "soak_publisher.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <thread>

#include "AccidentDataWriter.h"
#include "AccidentTypeSupport.h"
#include "resident_memory.h"

namespace {

using Clock = std::chrono::steady_clock;

bool writer_matched(DDSDataWriter *writer)
{
    DDS_PublicationMatchedStatus status{};
    return writer->get_publication_matched_status(status) == DDS_RETCODE_OK && status.current_count > 0;
}

// Waits at most `limit` for the go signal, which is blocked in every thread.
bool wait_for_go(std::chrono::seconds limit)
{
    sigset_t go;
    sigemptyset(&go);
    sigaddset(&go, kGoSignal);
    timespec wait{(time_t)limit.count(), 0};
    return sigtimedwait(&go, nullptr, &wait) == kGoSignal;
}

int fail(const char *text, DDSDomainParticipant *participant)
{
    std::fprintf(stderr, "soak publisher: %s\n", text);
    if (participant) {
        participant->delete_contained_entities();
        DDSDomainParticipantFactory::get_instance()->delete_participant(participant);
    }
    return 2;
}

} // namespace

int run_publisher(Pace pace, int seconds, int domain)
{
    // Before the first participant, so that the layer's threads inherit it.
    sigset_t go;
    sigemptyset(&go);
    sigaddset(&go, kGoSignal);
    pthread_sigmask(SIG_BLOCK, &go, nullptr);

    const StreamSettings settings = stream_settings(pace);
    DDSDomainParticipantFactory *factory = DDSDomainParticipantFactory::get_instance();
    DDSDomainParticipant *participant =
        factory->create_participant(domain, DDS_PARTICIPANT_QOS_DEFAULT, NULL, DDS_STATUS_MASK_NONE);
    if (!participant) return fail("create_participant failed", nullptr);
    const char *type_name = AccidentTypeSupport::get_type_name();
    if (AccidentTypeSupport::register_type(participant, type_name) != DDS_RETCODE_OK)
        return fail("register_type failed", participant);
    DDSTopic *topic =
        participant->create_topic(kSoakTopic, type_name, DDS_TOPIC_QOS_DEFAULT, NULL, DDS_STATUS_MASK_NONE);
    DDSPublisher *publisher = participant->create_publisher(DDS_PUBLISHER_QOS_DEFAULT, NULL, DDS_STATUS_MASK_NONE);
    if (!topic || !publisher) return fail("create_topic or create_publisher failed", participant);
    AccidentDataWriter *writer = AccidentDataWriter::narrow(
        publisher->create_datawriter(topic, settings.writer, NULL, DDS_STATUS_MASK_NONE));
    if (!writer) return fail("create_datawriter failed", participant);
    Accident *report = AccidentTypeSupport::create_data(DDS_TYPE_ALLOCATION_PARAMS_DEFAULT);
    if (!report) return fail("create_data failed", participant);

    if (!wait_for_go(std::chrono::seconds(60))) return fail("no go from the receiver within 60 s", participant);
    const auto match_deadline = Clock::now() + std::chrono::seconds(30);
    while (!writer_matched(writer) && Clock::now() < match_deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!writer_matched(writer)) return fail("the writer matched no reader within 30 s", participant);
    // The reader learns of the writer on its own; a moment lets that happen
    // too before the first report, which a volatile reader would not get.
    std::this_thread::sleep_for(std::chrono::seconds(1));

    const long rss_start = resident_kib();
    long rss_minute = -1;
    long long sent = 0, failed = 0;
    DDS_ReturnCode_t last_failure = DDS_RETCODE_OK;
    const auto start = Clock::now();
    const auto minute = start + std::chrono::minutes(1);
    const auto end = start + std::chrono::seconds(seconds);
    for (auto now = start; now < end; now = Clock::now()) {
        if (rss_minute < 0 && now >= minute) rss_minute = resident_kib();
        write_route(report->route, sent);
        // A write that fails (TIMEOUT on a full reliable history, which
        // Fast DDS at times gives well before the blocking time is over) is
        // counted and the same report tried again.
        const DDS_ReturnCode_t rc = writer->write(*report, DDS_HANDLE_NIL);
        if (rc == DDS_RETCODE_OK) {
            ++sent;
        } else {
            ++failed;
            last_failure = rc;
        }
        if (settings.period.nanosec != 0 || settings.period.sec != 0) NDDSUtility::sleep(settings.period);
    }
    // Reliable readers acknowledge everything; best-effort ones get a moment.
    if (writer->wait_for_acknowledgments({30, 0}) != DDS_RETCODE_OK)
        std::fprintf(stderr, "soak publisher: not every report acknowledged within 30 s\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long rss_end = resident_kib();

    AccidentTypeSupport::delete_data(report, DDS_TYPE_DEALLOCATION_PARAMS_DEFAULT);
    int status = 0;
    if (participant->delete_contained_entities() != DDS_RETCODE_OK || factory->delete_participant(participant) != 0)
        status = 3;
    std::printf("publisher sent=%lld failed=%lld rss_start=%ld rss_minute=%ld rss_end=%ld last_failure=%d\n", sent,
                failed, rss_start, rss_minute, rss_end, (int)last_failure);
    std::fflush(stdout);
    return status;
}
