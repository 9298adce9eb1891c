// One peer of the discovery measurement (scripts/late_peer.sh), on the
// accident topic with the programs' default QoS:
//   late_peer early DOMAIN SECONDS        a writer and a reader that stay
//                                         for SECONDS
//   late_peer late DOMAIN EARLY_PEERS     a writer and a reader that wait
//                                         until each is matched with every
//                                         early peer, then print the time
//                                         this took from before the
//                                         participant's creation, in ms
// Exits 0 when done, 1 when a step failed or 20 s passed, 2 on bad usage.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "AccidentDataReader.h"
#include "AccidentDataWriter.h"
#include "AccidentTypeSupport.h"
#include "dds_cpp.h"

namespace {

using Clock = std::chrono::steady_clock;

const char *const kTopic = "R5190_vtrane: PT/ACC";

struct Peer {
    DDSDomainParticipant *participant = nullptr;
    DDSDataWriter *writer = nullptr;
    DDSDataReader *reader = nullptr;

    bool create(int domain)
    {
        DDSDomainParticipantFactory *factory = DDSDomainParticipantFactory::get_instance();
        participant = factory->create_participant(domain, DDS_PARTICIPANT_QOS_DEFAULT, nullptr, 0);
        if (!participant) return false;
        const char *type_name = AccidentTypeSupport::get_type_name();
        if (AccidentTypeSupport::register_type(participant, type_name) != DDS_RETCODE_OK) return false;
        DDSTopic *topic = participant->create_topic(kTopic, type_name, DDS_TOPIC_QOS_DEFAULT, nullptr, 0);
        DDSPublisher *publisher = participant->create_publisher(DDS_PUBLISHER_QOS_DEFAULT, nullptr, 0);
        DDSSubscriber *subscriber = participant->create_subscriber(DDS_SUBSCRIBER_QOS_DEFAULT, nullptr, 0);
        if (!topic || !publisher || !subscriber) return false;
        writer = publisher->create_datawriter(topic, DDS_DATAWRITER_QOS_DEFAULT, nullptr, 0);
        reader = subscriber->create_datareader(topic, DDS_DATAREADER_QOS_DEFAULT, nullptr, 0);
        return writer && reader;
    }
    ~Peer()
    {
        if (!participant) return;
        participant->delete_contained_entities();
        DDSDomainParticipantFactory::get_instance()->delete_participant(participant);
    }
    bool matched(int n)
    {
        DDS_PublicationMatchedStatus published{};
        DDS_SubscriptionMatchedStatus subscribed{};
        return writer->get_publication_matched_status(published) == DDS_RETCODE_OK &&
               reader->get_subscription_matched_status(subscribed) == DDS_RETCODE_OK &&
               published.current_count >= n && subscribed.current_count >= n;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: late_peer early DOMAIN SECONDS | late DOMAIN EARLY_PEERS\n");
        return 2;
    }
    const bool late = std::strcmp(argv[1], "late") == 0;
    const int domain = std::atoi(argv[2]);
    const int number = std::atoi(argv[3]);
    const Clock::time_point start = Clock::now();
    Peer peer;
    if (!peer.create(domain)) {
        std::fprintf(stderr, "late_peer: cannot create the peer\n");
        return 1;
    }
    if (!late) {
        std::this_thread::sleep_for(std::chrono::seconds(number));
        return 0;
    }
    // The early peers and the late one itself (a writer matches its own
    // participant's reader too).
    while (!peer.matched(number + 1)) {
        if (Clock::now() - start > std::chrono::seconds(20)) {
            std::fprintf(stderr, "late_peer: not matched after 20 s\n");
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    std::printf("%lld\n", (long long)ms);
    return 0;
}
