// An Accident writer of the test's own, with the default QoS, for tests
// that feed wreckwatch reports of their own making; deleted with all it
// holds.
#pragma once

#include "AccidentDataWriter.h"
#include "AccidentTypeSupport.h"
#include "dds_cpp.h"

namespace vt::programs {

class ReportWriter {
public:
    explicit ReportWriter(int domain)
    {
        participant_ = DDSDomainParticipantFactory::get_instance()->create_participant(
            domain, DDS_PARTICIPANT_QOS_DEFAULT, NULL, DDS_STATUS_MASK_NONE);
        if (!participant_ ||
            AccidentTypeSupport::register_type(participant_, AccidentTypeSupport::get_type_name()) != DDS_RETCODE_OK)
            return;
        DDSTopic *topic = participant_->create_topic("R5190_vtrane: PT/ACC", AccidentTypeSupport::get_type_name(),
                                                     DDS_TOPIC_QOS_DEFAULT, NULL, DDS_STATUS_MASK_NONE);
        DDSPublisher *publisher =
            participant_->create_publisher(DDS_PUBLISHER_QOS_DEFAULT, NULL, DDS_STATUS_MASK_NONE);
        if (topic && publisher)
            writer = AccidentDataWriter::narrow(
                publisher->create_datawriter(topic, DDS_DATAWRITER_QOS_DEFAULT, NULL, DDS_STATUS_MASK_NONE));
    }
    ~ReportWriter()
    {
        if (!participant_) return;
        participant_->delete_contained_entities();
        DDSDomainParticipantFactory::get_instance()->delete_participant(participant_);
    }
    ReportWriter(const ReportWriter &) = delete;
    ReportWriter &operator=(const ReportWriter &) = delete;

    AccidentDataWriter *writer = nullptr;   // NULL when a step failed

private:
    DDSDomainParticipant *participant_ = nullptr;
};

} // namespace vt::programs
