// Plain Fast DDS endpoints that carry payloads byte for byte.
#include "raw_endpoints.h"

#include <fastdds/dds/domain/DomainParticipant.hpp>
#include <fastdds/dds/domain/DomainParticipantFactory.hpp>
#include <fastdds/dds/core/LoanableSequence.hpp>
#include <fastdds/dds/publisher/DataWriter.hpp>
#include <fastdds/dds/publisher/Publisher.hpp>
#include <fastdds/dds/subscriber/DataReader.hpp>
#include <fastdds/dds/subscriber/SampleInfo.hpp>
#include <fastdds/dds/subscriber/Subscriber.hpp>
#include <fastdds/dds/topic/TopicDataType.hpp>
#include <fastdds/dds/topic/TypeSupport.hpp>
#include <fastdds/rtps/common/SerializedPayload.h>

#include <cstring>
#include <mutex>
#include <sstream>
#include <thread>

namespace fdds = eprosima::fastdds::dds;
using eprosima::fastrtps::rtps::SerializedPayload_t;

namespace vt::raw {

namespace {

struct RawType : fdds::TopicDataType {
    explicit RawType(const std::string &name)
    {
        setName(name.c_str());
        m_typeSize = 1024;
        m_isGetKeyDefined = false;
        auto_fill_type_object(false);
        auto_fill_type_information(false);
    }
    bool serialize(void *data, SerializedPayload_t *payload) override
    {
        const Bytes &bytes = *static_cast<Bytes *>(data);
        if (bytes.size() > payload->max_size) return false;
        if (!bytes.empty()) std::memcpy(payload->data, bytes.data(), bytes.size());
        payload->length = (uint32_t)bytes.size();
        return true;
    }
    bool deserialize(SerializedPayload_t *payload, void *data) override
    {
        static_cast<Bytes *>(data)->assign(payload->data, payload->data + payload->length);
        return true;
    }
    std::function<uint32_t()> getSerializedSizeProvider(void *data) override
    {
        return [data]() { return (uint32_t)std::max<std::size_t>(static_cast<Bytes *>(data)->size(), 1); };
    }
    void *createData() override { return new Bytes; }
    void deleteData(void *data) override { delete static_cast<Bytes *>(data); }
    bool getKey(void *, eprosima::fastrtps::rtps::InstanceHandle_t *, bool) override { return false; }
};

fdds::DomainParticipant *make_participant(int domain_id)
{
    static std::once_flag loaded;
    auto *factory = fdds::DomainParticipantFactory::get_instance();
    std::call_once(loaded, [factory] { factory->load_profiles(); });
    return factory->create_participant(domain_id, factory->get_default_participant_qos());
}

template <class Pred>
bool wait_until(Pred pred, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!pred()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

std::string text(const eprosima::fastrtps::rtps::Locator_t &locator)
{
    std::ostringstream out;
    out << locator;
    return out.str();
}

} // namespace

namespace {

// A participant with the raw type registered and the topic made: what both
// raw endpoints stand on. Its end deletes everything made in it.
struct RawBase {
    RawBase(int domain_id, const std::string &topic_name, const std::string &type_name)
        : participant(make_participant(domain_id))
    {
        if (!participant) return;
        fdds::TypeSupport(new RawType(type_name)).register_type(participant);
        topic = participant->create_topic(topic_name, type_name, fdds::TOPIC_QOS_DEFAULT);
    }
    ~RawBase()
    {
        if (!participant) return;
        participant->delete_contained_entities();
        fdds::DomainParticipantFactory::get_instance()->delete_participant(participant);
    }
    fdds::DomainParticipant *participant = nullptr;
    fdds::Topic *topic = nullptr;
};

// Reliable, every sample kept, no resource limits.
template <class Qos>
Qos keep_everything(Qos qos)
{
    qos.reliability().kind = fdds::RELIABLE_RELIABILITY_QOS;
    qos.history().kind = fdds::KEEP_ALL_HISTORY_QOS;
    qos.resource_limits().max_samples = 0;
    qos.resource_limits().max_instances = 0;
    qos.resource_limits().max_samples_per_instance = 0;
    return qos;
}

// Waits until the matched status that get(Status&) reads counts `count`.
template <class Status, class Get>
bool wait_matched(Get get, int count, std::chrono::milliseconds timeout)
{
    return wait_until(
        [&] {
            Status status;
            get(status);
            return status.current_count >= count;
        },
        timeout);
}

} // namespace

struct RawWriter::State : RawBase {
    using RawBase::RawBase;
    fdds::Publisher *publisher = nullptr;
    fdds::DataWriter *writer = nullptr;
};

RawWriter::RawWriter(int domain_id, const std::string &topic_name, const std::string &type_name)
    : state_(new State(domain_id, topic_name, type_name))
{
    State &s = *state_;
    if (!s.topic) return;
    s.publisher = s.participant->create_publisher(fdds::PUBLISHER_QOS_DEFAULT);
    if (!s.publisher) return;
    fdds::DataWriterQos qos = keep_everything(fdds::DATAWRITER_QOS_DEFAULT);
    qos.durability().kind = fdds::VOLATILE_DURABILITY_QOS;
    s.writer = s.publisher->create_datawriter(s.topic, qos);
}

RawWriter::~RawWriter() {}

bool RawWriter::ok() const { return state_->writer != nullptr; }

bool RawWriter::wait_for_readers(int readers, std::chrono::milliseconds timeout)
{
    return ok() && wait_matched<fdds::PublicationMatchedStatus>(
                       [this](auto &status) { state_->writer->get_publication_matched_status(status); }, readers,
                       timeout);
}

bool RawWriter::write(const Bytes &payload)
{
    Bytes copy = payload;
    return ok() && state_->writer->write(&copy);
}

bool RawWriter::wait_for_acknowledgments(std::chrono::milliseconds timeout)
{
    return ok() && state_->writer->wait_for_acknowledgments(
                       eprosima::fastrtps::Duration_t((int32_t)(timeout.count() / 1000),
                                                      (uint32_t)(timeout.count() % 1000) * 1000000u)) ==
                       eprosima::fastrtps::types::ReturnCode_t::RETCODE_OK;
}

struct RawReader::State : RawBase {
    using RawBase::RawBase;
    fdds::Subscriber *subscriber = nullptr;
    fdds::DataReader *reader = nullptr;
};

RawReader::RawReader(int domain_id, const std::string &topic_name, const std::string &type_name)
    : state_(new State(domain_id, topic_name, type_name))
{
    State &s = *state_;
    if (!s.topic) return;
    s.subscriber = s.participant->create_subscriber(fdds::SUBSCRIBER_QOS_DEFAULT);
    if (!s.subscriber) return;
    s.reader = s.subscriber->create_datareader(s.topic, keep_everything(fdds::DATAREADER_QOS_DEFAULT));
}

RawReader::~RawReader() {}

bool RawReader::ok() const { return state_->reader != nullptr; }

bool RawReader::wait_for_writers(int writers, std::chrono::milliseconds timeout)
{
    return ok() && wait_matched<fdds::SubscriptionMatchedStatus>(
                       [this](auto &status) { state_->reader->get_subscription_matched_status(status); }, writers,
                       timeout);
}

std::vector<Bytes> RawReader::take(std::size_t count, std::chrono::milliseconds timeout)
{
    std::vector<Bytes> taken;
    if (!ok()) return taken;
    wait_until(
        [&] {
            fdds::LoanableSequence<Bytes> data;
            fdds::SampleInfoSeq infos;
            if (state_->reader->take(data, infos) == eprosima::fastrtps::types::ReturnCode_t::RETCODE_OK) {
                for (fdds::LoanableCollection::size_type i = 0; i < data.length(); ++i)
                    if (infos[i].valid_data) taken.push_back(data[i]);
                state_->reader->return_loan(data, infos);
            }
            return taken.size() >= count;
        },
        timeout);
    return taken;
}

ParticipantNetwork default_participant_network(int domain_id)
{
    ParticipantNetwork network;
    fdds::DomainParticipant *participant = make_participant(domain_id);
    if (!participant) return network;
    const fdds::DomainParticipantQos qos = participant->get_qos();
    network.builtin_transports = qos.transport().use_builtin_transports;
    for (const auto &l : qos.wire_protocol().builtin.metatrafficUnicastLocatorList) network.unicast.push_back(text(l));
    for (const auto &l : qos.wire_protocol().default_unicast_locator_list) network.unicast.push_back(text(l));
    for (const auto &l : qos.wire_protocol().builtin.metatrafficMulticastLocatorList)
        network.multicast.push_back(text(l));
    for (const auto &l : qos.wire_protocol().default_multicast_locator_list) network.multicast.push_back(text(l));
    for (const auto &l : qos.wire_protocol().builtin.initialPeersList) network.initial_peers.push_back(text(l));
    fdds::DomainParticipantFactory::get_instance()->delete_participant(participant);
    return network;
}

} // namespace vt::raw
