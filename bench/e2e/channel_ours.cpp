// The channel through our layer: AccidentTypeSupport, AccidentDataWriter's
// write, and a listener that takes on loan and gives the loan back, as
// wreckwatch's listener does.
#include <cstring>
#include <thread>

#include "AccidentDataReader.h"
#include "AccidentDataWriter.h"
#include "AccidentSeq.h"
#include "AccidentTypeSupport.h"
#include "channel.h"
#include "dds_cpp.h"

namespace vt::bench {

namespace {

// Runs the bench channel over the DDS-style classes of our layer. The constructor creates the
// participant, registers the type, fills one sample and makes a writer, a reader or both,
// depending on which topic names are set. Sending changes the number in that one sample and writes
// it; arriving samples go from the listener's take to the Receive callback on a middleware thread.
// A failed step returns early and leaves ok() false, so callers check it before writing, and the
// destructor releases what was made up to then.
template <class Qos>
void set_qos(Qos &qos, QosKind kind)
{
    qos.reliability.kind = DDS_RELIABLE_RELIABILITY_QOS;
    // Seconds and nanoseconds: a reliable write may block up to 5 s for room in a full history,
    // which is how acknowledgements pace the writer under Throughput.
    qos.reliability.max_blocking_time = DDS_Duration_t{5, 0};
    if (kind == QosKind::Latency) {
        qos.history.kind = DDS_KEEP_LAST_HISTORY_QOS;
        qos.history.depth = 1;
    } else {
        qos.history.kind = DDS_KEEP_ALL_HISTORY_QOS;
        // DDS requires max_samples to be no smaller than max_samples_per_instance, so the two are
        // raised together.
        qos.resource_limits.max_samples = kDeepHistory;
        qos.resource_limits.max_samples_per_instance = kDeepHistory;
    }
}

class Listener : public DDSDataReaderListener {
public:
    explicit Listener(Channel::Receive receive) : receive_(std::move(receive)) {}

    void on_data_available(DDSDataReader *reader) override
    {
        AccidentDataReader *typed = AccidentDataReader::narrow(reader);
        if (!typed) return;
        // A maximum of 0 on both sequences asks take for a loan of the middleware's buffers
        // instead of a copy into ours.
        AccidentSeq data(0);
        DDS_SampleInfoSeq info(0);
        // One notification can stand for several samples, so everything available is taken at
        // once.
        if (typed->take(data, info, DDS_LENGTH_UNLIMITED, DDS_ANY_SAMPLE_STATE, DDS_ANY_VIEW_STATE,
                        DDS_ANY_INSTANCE_STATE) != DDS_RETCODE_OK)
            return;
        for (DDS_Long i = 0; i < data.length(); ++i) {
            // Such an entry only reports a change of instance state, and its fields hold no
            // report.
            if (!info[i].valid_data) continue;
            const Accident &a = data[i];
            // The view points into the loaned sample, so the callback must copy any string it
            // wants to keep.
            receive_(ReportView{a.timestamp, a.route, a.vehicle, a.stopNumber});
        }
        // Every successful take has to be paired with this call, after the last use of data; an
        // early return above holds no loan.
        typed->return_loan(data, info);
    }

private:
    Channel::Receive receive_;
};

class OursChannel : public Channel {
public:
    OursChannel(const ChannelSpec &spec, Receive receive) : listener_(std::move(receive))
    {
        auto *factory = DDSDomainParticipantFactory::get_instance();
        participant_ = factory->create_participant(spec.domain, DDS_PARTICIPANT_QOS_DEFAULT, nullptr,
                                                   DDS_STATUS_MASK_NONE);
        if (!participant_) return;
        const char *type_name = AccidentTypeSupport::get_type_name();
        if (AccidentTypeSupport::register_type(participant_, type_name) != DDS_RETCODE_OK) return;
        sample_ = AccidentTypeSupport::create_data(DDS_TYPE_ALLOCATION_PARAMS_DEFAULT);
        if (!sample_) return;
        // strcpy needs string members that create_data has already allocated with room for the
        // terminator: "08:15" takes 6 bytes.
        std::strcpy(sample_->timestamp, kTimestamp);
        std::strcpy(sample_->route, kRoute);
        std::strcpy(sample_->vehicle, kVehicle);
        // An empty topic name means this channel has no such end, which is not a failure.
        if (!spec.write_topic.empty() && !make_writer(spec, type_name)) return;
        if (!spec.read_topic.empty() && !make_reader(spec, type_name)) return;
        ok_ = true;
    }

    ~OursChannel() override
    {
        // The sample does not belong to the participant, so it is released separately, even if a
        // later step of the constructor failed.
        if (sample_) AccidentTypeSupport::delete_data(sample_, DDS_TYPE_DEALLOCATION_PARAMS_DEFAULT);
        if (!participant_) return;
        // A participant that still contains topics, writers or readers cannot be deleted, so these
        // go first. This also stops the reader while listener_ still exists, because members are
        // destroyed after this body.
        participant_->delete_contained_entities();
        DDSDomainParticipantFactory::get_instance()->delete_participant(participant_);
    }

    bool ok() const override { return ok_; }

    // Needs a channel made with a write topic. The shared sample is changed without a lock, so
    // calls must not overlap.
    bool write(int32_t seq) override
    {
        sample_->stopNumber = seq;
        return writer_->write(*sample_, DDS_HANDLE_NIL) == DDS_RETCODE_OK;
    }

private:
    // An end that this channel lacks is skipped, so a channel with only a reader is matched once
    // that reader sees a writer.
    bool matched() override
    {
        if (writer_) {
            DDS_PublicationMatchedStatus status{};
            if (writer_->get_publication_matched_status(status) != DDS_RETCODE_OK || status.current_count < 1)
                return false;
        }
        if (reader_) {
            DDS_SubscriptionMatchedStatus status{};
            if (reader_->get_subscription_matched_status(status) != DDS_RETCODE_OK || status.current_count < 1)
                return false;
        }
        return true;
    }

    int writer_readers() override
    {
        DDS_PublicationMatchedStatus status{};
        if (!writer_ || writer_->get_publication_matched_status(status) != DDS_RETCODE_OK) return 0;
        // current_count falls again when a reader leaves, unlike total_count, and wait_unmatched
        // depends on that to see 0.
        return status.current_count;
    }

    bool make_writer(const ChannelSpec &spec, const char *type_name)
    {
        DDSTopic *topic = participant_->create_topic(spec.write_topic.c_str(), type_name, DDS_TOPIC_QOS_DEFAULT,
                                                     nullptr, DDS_STATUS_MASK_NONE);
        DDSPublisher *publisher =
            participant_->create_publisher(DDS_PUBLISHER_QOS_DEFAULT, nullptr, DDS_STATUS_MASK_NONE);
        if (!topic || !publisher) return false;
        DDSDataWriter *writer = nullptr;
        if (spec.qos == QosKind::Reports) {
            writer = publisher->create_datawriter(topic, DDS_DATAWRITER_QOS_DEFAULT, nullptr, DDS_STATUS_MASK_NONE);
        } else {
            DDS_DataWriterQos qos = DDS_DATAWRITER_QOS_DEFAULT;
            set_qos(qos, spec.qos);
            writer = publisher->create_datawriter(topic, qos, nullptr, DDS_STATUS_MASK_NONE);
        }
        writer_ = AccidentDataWriter::narrow(writer);
        return writer_ != nullptr;
    }

    bool make_reader(const ChannelSpec &spec, const char *type_name)
    {
        DDSTopic *topic = participant_->create_topic(spec.read_topic.c_str(), type_name, DDS_TOPIC_QOS_DEFAULT,
                                                     nullptr, DDS_STATUS_MASK_NONE);
        DDSSubscriber *subscriber =
            participant_->create_subscriber(DDS_SUBSCRIBER_QOS_DEFAULT, nullptr, DDS_STATUS_MASK_NONE);
        if (!topic || !subscriber) return false;
        if (spec.qos == QosKind::Reports) {
            // The listener is attached at creation, so the callback may run before the constructor
            // has returned. The mask names the one event that Listener handles.
            reader_ = subscriber->create_datareader(topic, DDS_DATAREADER_QOS_DEFAULT, &listener_,
                                                    DDS_DATA_AVAILABLE_STATUS);
        } else {
            DDS_DataReaderQos qos = DDS_DATAREADER_QOS_DEFAULT;
            set_qos(qos, spec.qos);
            reader_ = subscriber->create_datareader(topic, qos, &listener_, DDS_DATA_AVAILABLE_STATUS);
        }
        return reader_ != nullptr;
    }

    // The reader keeps the address of this member, so it has to outlive reader_.
    Listener listener_;
    DDSDomainParticipant *participant_ = nullptr;
    Accident *sample_ = nullptr;
    AccidentDataWriter *writer_ = nullptr;
    DDSDataReader *reader_ = nullptr;
    bool ok_ = false;
};

} // namespace

std::unique_ptr<Channel> make_ours(const ChannelSpec &spec, Channel::Receive receive)
{
    return std::make_unique<OursChannel>(spec, std::move(receive));
}

} // namespace vt::bench
