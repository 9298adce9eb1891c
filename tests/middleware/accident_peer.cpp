// The other process of the cross-process tests.
//   accident_peer publish DOMAIN COUNT    waits for a reader, writes COUNT
//                                         samples (route "peer route I",
//                                         stop I) and waits until they are
//                                         acknowledged
//   accident_peer subscribe DOMAIN COUNT  prints "ROUTE|STOP" per sample
//                                         until COUNT have arrived
// Exits 0 when done, 1 when a step failed or 20 s passed, 2 on bad usage.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "AccidentDataReader.h"
#include "AccidentDataWriter.h"
#include "AccidentTypeSupport.h"
#include "dds_cpp.h"

namespace {

const char *const kTopic = "R5190_vtrane: PT/ACC";
const auto kTimeLimit = std::chrono::seconds(20);

// Polls pred every 2 ms. The predicate is tested before the clock, so it runs at least once, and a
// result that comes during the last sleep still counts.
template <class Pred>
bool wait_until(Pred pred)
{
    const auto end = std::chrono::steady_clock::now() + kTimeLimit;
    while (!pred()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

int publish(DDSDomainParticipant *participant, DDSTopic *topic, int count)
{
    DDSPublisher *publisher = participant->create_publisher(DDS_PUBLISHER_QOS_DEFAULT, nullptr, 0);
    DDS_DataWriterQos qos = DDS_DATAWRITER_QOS_DEFAULT;
    // Keep-all history stops a later write from replacing an earlier sample that is not yet
    // acknowledged.
    qos.history.kind = DDS_KEEP_ALL_HISTORY_QOS;
    AccidentDataWriter *writer =
        publisher ? AccidentDataWriter::narrow(publisher->create_datawriter(topic, qos, nullptr, 0)) : nullptr;
    // A publisher that could not be created leaves writer null as well, so one test covers both
    // steps.
    if (!writer) return 1;
    // By default a DDS writer owes nothing to readers that join later, so no sample is written
    // before a reader has matched.
    if (!wait_until([writer] {
            DDS_PublicationMatchedStatus status{};
            writer->get_publication_matched_status(status);
            return status.current_count > 0;
        }))
        return 1;
    Accident *sample = AccidentTypeSupport::create_data(DDS_TYPE_ALLOCATION_PARAMS_DEFAULT);
    if (!sample) return 1;
    // From here on a failure is kept in result instead of returned at once, so that the sample is
    // deleted on each path.
    int result = 0;
    for (int i = 0; i < count && result == 0; ++i) {
        std::snprintf(sample->route, 256, "peer route %d", i);
        sample->stopNumber = i;
        if (writer->write(*sample, DDS_HANDLE_NIL) != DDS_RETCODE_OK) result = 1;
    }
    AccidentTypeSupport::delete_data(sample, DDS_TYPE_DEALLOCATION_PARAMS_DEFAULT);
    // Without this wait main would go on to delete the writer while samples may still be on their
    // way. It is skipped when a write has failed.
    if (result == 0 && writer->wait_for_acknowledgments(DDS_Duration_t{20, 0}) != DDS_RETCODE_OK) result = 1;
    return result;
}

int subscribe(DDSDomainParticipant *participant, DDSTopic *topic, int count)
{
    DDSSubscriber *subscriber = participant->create_subscriber(DDS_SUBSCRIBER_QOS_DEFAULT, nullptr, 0);
    DDS_DataReaderQos qos = DDS_DATAREADER_QOS_DEFAULT;
    // DDS readers are best effort by default. Reliable delivery has lost samples sent again, and
    // keep-all history holds them until they are taken.
    qos.reliability.kind = DDS_RELIABLE_RELIABILITY_QOS;
    qos.history.kind = DDS_KEEP_ALL_HISTORY_QOS;
    AccidentDataReader *reader =
        subscriber ? AccidentDataReader::narrow(subscriber->create_datareader(topic, qos, nullptr, 0)) : nullptr;
    if (!reader) return 1;
    std::printf("ready\n");
    // Stdout into a pipe is block-buffered, so without the flush a waiting parent process would
    // not see the line yet.
    std::fflush(stdout);
    int received = 0;
    const bool done = wait_until([&] {
        AccidentSeq data;
        DDS_SampleInfoSeq infos;
        if (reader->take(data, infos, DDS_LENGTH_UNLIMITED, DDS_ANY_SAMPLE_STATE, DDS_ANY_VIEW_STATE,
                         DDS_ANY_INSTANCE_STATE) == DDS_RETCODE_OK) {
            // An entry without valid data only reports a change of state, so its fields are
            // neither printed nor counted.
            for (DDS_Long i = 0; i < data.length(); ++i)
                if (infos[i].valid_data) {
                    std::printf("%s|%d\n", data[i].route, data[i].stopNumber);
                    ++received;
                }
            // The empty sequences were filled on loan, which has to be given back before they go
            // out of scope and before the reader is deleted.
            reader->return_loan(data, infos);
        }
        // One take can bring several samples, so the total may pass the goal: with COUNT 3, two
        // takes of two samples print four lines and end the wait.
        return received >= count;
    });
    std::fflush(stdout);
    return done ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4 || (std::strcmp(argv[1], "publish") != 0 && std::strcmp(argv[1], "subscribe") != 0)) {
        std::fprintf(stderr, "usage: accident_peer publish|subscribe DOMAIN COUNT\n");
        return 2;
    }
    // Tested before the factory is first used, so a run without the profile ends before a
    // participant exists.
    if (!std::getenv("FASTRTPS_DEFAULT_PROFILES_FILE")) {
        std::fprintf(stderr, "accident_peer: FASTRTPS_DEFAULT_PROFILES_FILE must name the loopback profile\n");
        return 2;
    }
    const int domain = std::atoi(argv[2]);
    // atoi gives 0 for text that is not a number. With a count of 0, publish still waits for a
    // reader but writes nothing, and subscribe is done after its first poll.
    const int count = std::atoi(argv[3]);
    DDSDomainParticipantFactory *factory = DDSDomainParticipantFactory::get_instance();
    DDSDomainParticipant *participant = factory->create_participant(domain, DDS_PARTICIPANT_QOS_DEFAULT, nullptr, 0);
    if (!participant) return 1;
    // Starts as a failure, so a refused registration or a missing topic needs no branch of its
    // own.
    int result = 1;
    if (AccidentTypeSupport::register_type(participant, AccidentTypeSupport::get_type_name()) == DDS_RETCODE_OK) {
        DDSTopic *topic =
            participant->create_topic(kTopic, AccidentTypeSupport::get_type_name(), DDS_TOPIC_QOS_DEFAULT, nullptr, 0);
        if (topic)
            result = std::strcmp(argv[1], "publish") == 0 ? publish(participant, topic, count)
                                                          : subscribe(participant, topic, count);
    }
    // The contained entities go first, because a participant that still has some cannot be
    // deleted. A failed cleanup turns a successful run into exit status 1.
    if (participant->delete_contained_entities() != DDS_RETCODE_OK) result = 1;
    if (factory->delete_participant(participant) != DDS_RETCODE_OK) result = 1;
    return result;
}
