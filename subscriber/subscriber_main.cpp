// subscriber_main: joins the domain, subscribes to the accident topic with an
// AccidentListener, sleeps its periods of 4 s and shuts down.
#include "subscriber_main.h"

#include <cstdio>

#include "AccidentListener.h"
#include "AccidentTypeSupport.h"
#include "dds_cpp.h"
#include "participant_shutdown.h"

namespace {

const char *const kTopicName = "R5190_vtrane: PT/ACC";

int subscriber_shutdown(DDSDomainParticipant *participant) { return participant_shutdown(participant); }

} // namespace

extern "C" int subscriber_main(int domainId, int sample_count)
{
    const DDS_Duration_t receive_period = {4, 0};

    DDSDomainParticipant *participant = DDSDomainParticipantFactory::get_instance()->create_participant(
        domainId, DDS_PARTICIPANT_QOS_DEFAULT, NULL, DDS_STATUS_MASK_NONE);
    if (!participant) {
        std::fprintf(stderr, "create_participant error\n");
        subscriber_shutdown(participant);
        return -1;
    }
    DDSSubscriber *subscriber = participant->create_subscriber(DDS_SUBSCRIBER_QOS_DEFAULT, NULL, DDS_STATUS_MASK_NONE);
    if (!subscriber) {
        std::fprintf(stderr, "create_subscriber error\n");
        subscriber_shutdown(participant);
        return -1;
    }
    const char *type_name = AccidentTypeSupport::get_type_name();
    DDS_ReturnCode_t retcode = AccidentTypeSupport::register_type(participant, type_name);
    if (retcode != DDS_RETCODE_OK) {
        std::fprintf(stderr, "register_type error %d\n", retcode);
        subscriber_shutdown(participant);
        return -1;
    }
    DDSTopic *topic = participant->create_topic(kTopicName, type_name, DDS_TOPIC_QOS_DEFAULT, NULL,
                                                DDS_STATUS_MASK_NONE);
    if (!topic) {
        std::fprintf(stderr, "create_topic error\n");
        subscriber_shutdown(participant);
        return -1;
    }
    AccidentListener *reader_listener = new AccidentListener();
    DDSDataReader *reader = subscriber->create_datareader(topic, DDS_DATAREADER_QOS_DEFAULT, reader_listener,
                                                          DDS_STATUS_MASK_ALL);
    if (!reader) {
        std::fprintf(stderr, "create_datareader error\n");
        subscriber_shutdown(participant);
        delete reader_listener;
        return -1;
    }

    // A count of 0 sleeps without end; a negative count not at all.
    for (int count = 0; sample_count == 0 || count < sample_count;) {
        NDDSUtility::sleep(receive_period);
        if (sample_count != 0) ++count;
    }

    int status = subscriber_shutdown(participant);
    // After a failed shutdown a reader may still call the listener: it then
    // lives until the process ends.
    if (status == 0) delete reader_listener;
    return status;
}
