// wreckfeed: the accident publisher.
#include "wreckfeed.h"

#include <cstdio>

#include "AccidentTypeSupport.h"
#include "dds_cpp.h"
#include "participant_shutdown.h"

namespace {

const char *const kTopicName = "R5190_vtrane: PT/ACC";

int wreckfeed_shutdown(DDSDomainParticipant *participant) { return participant_shutdown(participant); }

AccidentDataWriter *fail(const char *text, DDSDomainParticipant *participant)
{
    std::fputs(text, stderr);
    wreckfeed_shutdown(participant);
    return NULL;
}

} // namespace

AccidentDataWriter *makeAccidentWriter(int domainId)
{
    DDSDomainParticipant *participant = DDSDomainParticipantFactory::get_instance()->create_participant(
        domainId, DDS_PARTICIPANT_QOS_DEFAULT, NULL, DDS_STATUS_MASK_NONE);
    if (!participant) return fail("create_participant error\n", participant);
    DDSPublisher *publisher = participant->create_publisher(DDS_PUBLISHER_QOS_DEFAULT, NULL, DDS_STATUS_MASK_NONE);
    if (!publisher) return fail("create_publisher error\n", participant);
    const char *type_name = AccidentTypeSupport::get_type_name();
    DDS_ReturnCode_t retcode = AccidentTypeSupport::register_type(participant, type_name);
    if (retcode != DDS_RETCODE_OK) {
        std::fprintf(stderr, "register_type error %d\n", retcode);
        wreckfeed_shutdown(participant);
        return NULL;
    }
    DDSTopic *topic = participant->create_topic(kTopicName, type_name, DDS_TOPIC_QOS_DEFAULT, NULL,
                                                DDS_STATUS_MASK_NONE);
    if (!topic) return fail("create_topic error\n", participant);
    DDSDataWriter *writer = publisher->create_datawriter(topic, DDS_DATAWRITER_QOS_DEFAULT, NULL,
                                                         DDS_STATUS_MASK_NONE);
    if (!writer) return fail("create_datawriter error\n", participant);
    AccidentDataWriter *accident_writer = AccidentDataWriter::narrow(writer);
    if (!accident_writer) return fail("DataWriter narrow error\n", participant);
    return accident_writer;
}

Accident *makeAccidentInstance() { return AccidentTypeSupport::create_data(DDS_TYPE_ALLOCATION_PARAMS_DEFAULT); }

extern "C" int wreckfeed_main(int domainId, int sample_count)
{
    const DDS_Duration_t send_period = {0, 250000000};

    AccidentDataWriter *writer = makeAccidentWriter(domainId);
    if (!writer) return -1;
    DDSDomainParticipant *participant = writer->get_publisher()->get_participant();
    Accident *instance = makeAccidentInstance();
    if (!instance) {
        wreckfeed_shutdown(participant);
        return -1;
    }

    for (int count = 0; sample_count == 0 || count < sample_count; ++count) {
        std::printf("Writing Accident, count %d\n", count);
        // The route's own buffer holds 255 characters and the zero.
        std::snprintf(instance->route, 256, "this is a route %d", count);
        DDS_ReturnCode_t retcode = writer->write(*instance, DDS_HANDLE_NIL);
        if (retcode != DDS_RETCODE_OK) std::fprintf(stderr, "write error %d\n", retcode);
        NDDSUtility::sleep(send_period);
    }

    DDS_ReturnCode_t retcode = AccidentTypeSupport::delete_data(instance, DDS_TYPE_DEALLOCATION_PARAMS_DEFAULT);
    if (retcode != DDS_RETCODE_OK) std::fprintf(stderr, "AccidentTypeSupport::delete_data error %d\n", retcode);
    return wreckfeed_shutdown(participant);
}
