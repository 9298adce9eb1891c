// The channel straight on Fast DDS with the type that fastddsgen generates:
// DataWriter::write of raw::Accident, and a listener that takes on loan and
// gives the loan back. Same participant settings (the default XML profile),
// same QoS as the channel through our layer.
//
// Two tunings. Like ours (impl "fastdds"): every Fast DDS setting that our
// layer changes is changed the same way, so that only the layer's own work
// differs: writers heartbeat every 20 ms, and data sharing is off (our
// layer's carrier type is unbounded, so Fast DDS never shares data for it,
// while the generated type is bounded and would get data sharing by
// default). Fast DDS's defaults (impl "fastdds-defaults"): the same QoS
// policies, everything else as Fast DDS has it (a 3 s heartbeat, data
// sharing automatic).
#include <fastdds/dds/core/LoanableSequence.hpp>
#include <fastdds/dds/domain/DomainParticipant.hpp>
#include <fastdds/dds/domain/DomainParticipantFactory.hpp>
#include <fastdds/dds/publisher/DataWriter.hpp>
#include <fastdds/dds/publisher/Publisher.hpp>
#include <fastdds/dds/subscriber/DataReader.hpp>
#include <fastdds/dds/subscriber/DataReaderListener.hpp>
#include <fastdds/dds/subscriber/SampleInfo.hpp>
#include <fastdds/dds/subscriber/Subscriber.hpp>
#include <fastdds/dds/topic/Topic.hpp>
#include <fastdds/dds/topic/TypeSupport.hpp>

#include <algorithm>
#include <thread>

#include "channel.h"
#include "fastdds/RawTypesPubSubTypes.h"

namespace vt::bench {

namespace {

namespace fdds = eprosima::fastdds::dds;

enum class Tuning { LikeOurs, FastddsDefaults };

// The heartbeat period of our layer's writers.
const eprosima::fastrtps::Duration_t kOurHeartbeat(0, 20 * 1000 * 1000);

template <class Qos>
void set_qos(Qos &qos, QosKind kind)
{
    // Volatile, as our layer's writers are by default (Fast DDS's writers
    // default to transient local).
    qos.durability().kind = fdds::VOLATILE_DURABILITY_QOS;
    qos.reliability().kind = fdds::RELIABLE_RELIABILITY_QOS;
    qos.reliability().max_blocking_time = eprosima::fastrtps::Duration_t(5, 0);
    if (kind == QosKind::Latency) {
        qos.history().kind = fdds::KEEP_LAST_HISTORY_QOS;
        qos.history().depth = 1;
    } else {
        qos.history().kind = fdds::KEEP_ALL_HISTORY_QOS;
        auto &limits = qos.resource_limits();
        limits.max_samples = kDeepHistory;
        limits.max_samples_per_instance = kDeepHistory;
        limits.allocated_samples = std::min(limits.allocated_samples, limits.max_samples);
    }
}

class Listener : public fdds::DataReaderListener {
public:
    explicit Listener(Channel::Receive receive) : receive_(std::move(receive)) {}

    void on_data_available(fdds::DataReader *reader) override
    {
        fdds::LoanableSequence<raw::Accident> data;
        fdds::SampleInfoSeq info;
        if (reader->take(data, info) != eprosima::fastrtps::types::ReturnCode_t::RETCODE_OK) return;
        for (fdds::LoanableCollection::size_type i = 0; i < data.length(); ++i) {
            if (!info[i].valid_data) continue;
            const raw::Accident &a = data[i];
            receive_(ReportView{a.timestamp().c_str(), a.route().c_str(), a.vehicle().c_str(), a.stopNumber()});
        }
        reader->return_loan(data, info);
    }

private:
    Channel::Receive receive_;
};

class FastddsChannel : public Channel {
public:
    FastddsChannel(const ChannelSpec &spec, Receive receive, Tuning tuning)
        : listener_(std::move(receive)), type_(new raw::AccidentPubSubType()), tuning_(tuning)
    {
        participant_ = fdds::DomainParticipantFactory::get_instance()->create_participant(
            spec.domain, fdds::PARTICIPANT_QOS_DEFAULT);
        if (!participant_) return;
        if (!spec.raw_type_name.empty()) type_->setName(spec.raw_type_name.c_str());
        if (type_.register_type(participant_) != eprosima::fastrtps::types::ReturnCode_t::RETCODE_OK) return;
        sample_.timestamp(kTimestamp);
        sample_.route(kRoute);
        sample_.vehicle(kVehicle);
        if (!spec.write_topic.empty() && !make_writer(spec)) return;
        if (!spec.read_topic.empty() && !make_reader(spec)) return;
        ok_ = true;
    }

    ~FastddsChannel() override
    {
        if (!participant_) return;
        participant_->delete_contained_entities();
        fdds::DomainParticipantFactory::get_instance()->delete_participant(participant_);
    }

    bool ok() const override { return ok_; }

    bool write(int32_t seq) override
    {
        sample_.stopNumber(seq);
        return writer_->write(&sample_);
    }

private:
    bool matched() override
    {
        if (writer_) {
            fdds::PublicationMatchedStatus status;
            if (writer_->get_publication_matched_status(status) !=
                    eprosima::fastrtps::types::ReturnCode_t::RETCODE_OK ||
                status.current_count < 1)
                return false;
        }
        if (reader_) {
            fdds::SubscriptionMatchedStatus status;
            if (reader_->get_subscription_matched_status(status) !=
                    eprosima::fastrtps::types::ReturnCode_t::RETCODE_OK ||
                status.current_count < 1)
                return false;
        }
        return true;
    }

    int writer_readers() override
    {
        fdds::PublicationMatchedStatus status;
        if (!writer_ ||
            writer_->get_publication_matched_status(status) != eprosima::fastrtps::types::ReturnCode_t::RETCODE_OK)
            return 0;
        return status.current_count;
    }

    bool make_writer(const ChannelSpec &spec)
    {
        fdds::Topic *topic =
            participant_->create_topic(spec.write_topic, type_.get_type_name(), fdds::TOPIC_QOS_DEFAULT);
        fdds::Publisher *publisher = participant_->create_publisher(fdds::PUBLISHER_QOS_DEFAULT);
        if (!topic || !publisher) return false;
        fdds::DataWriterQos qos = publisher->get_default_datawriter_qos();
        if (spec.qos != QosKind::Reports) set_qos(qos, spec.qos);
        if (tuning_ == Tuning::LikeOurs) {
            qos.reliable_writer_qos().times.heartbeatPeriod = kOurHeartbeat;
            qos.data_sharing().off();
        }
        writer_ = publisher->create_datawriter(topic, qos);
        return writer_ != nullptr;
    }

    bool make_reader(const ChannelSpec &spec)
    {
        fdds::Topic *topic =
            participant_->create_topic(spec.read_topic, type_.get_type_name(), fdds::TOPIC_QOS_DEFAULT);
        fdds::Subscriber *subscriber = participant_->create_subscriber(fdds::SUBSCRIBER_QOS_DEFAULT);
        if (!topic || !subscriber) return false;
        fdds::DataReaderQos qos = subscriber->get_default_datareader_qos();
        if (spec.qos != QosKind::Reports) set_qos(qos, spec.qos);
        // Our layer lets one take hand out all that a deep history holds
        // (Fast DDS's default is 32 a take); the same here.
        if (spec.qos == QosKind::Throughput) qos.reader_resource_limits().max_samples_per_read = kDeepHistory;
        if (tuning_ == Tuning::LikeOurs) qos.data_sharing().off();
        reader_ = subscriber->create_datareader(topic, qos, &listener_, fdds::StatusMask::data_available());
        return reader_ != nullptr;
    }

    Listener listener_;
    fdds::TypeSupport type_;
    Tuning tuning_;
    fdds::DomainParticipant *participant_ = nullptr;
    raw::Accident sample_;
    fdds::DataWriter *writer_ = nullptr;
    fdds::DataReader *reader_ = nullptr;
    bool ok_ = false;
};

} // namespace

std::unique_ptr<Channel> make_fastdds(const ChannelSpec &spec, Channel::Receive receive)
{
    return std::make_unique<FastddsChannel>(spec, std::move(receive), Tuning::LikeOurs);
}

std::unique_ptr<Channel> make_fastdds_defaults(const ChannelSpec &spec, Channel::Receive receive)
{
    return std::make_unique<FastddsChannel>(spec, std::move(receive), Tuning::FastddsDefaults);
}

} // namespace vt::bench
