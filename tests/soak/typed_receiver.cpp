// The soak's receiver in this process: a typed reader with the stream's
// reader QoS and a ReportCounter on it.
#include "AccidentTypeSupport.h"
#include "resident_memory.h"
#include "soak_receiver.h"
#include "soak_receiving.h"

namespace {

// Owns the participant and, through it, the topic, subscriber and reader. started() must succeed
// before ready(), refused() or lost(), which use reader_ unchecked, and none of them may follow
// stop(), which clears it. tally() works throughout, since the counter lives apart from the
// reader.
class TypedReceiver : public SoakReceiver {
public:
    TypedReceiver(Pace pace, int domain) : pace_(pace), domain_(domain) {}
    ~TypedReceiver() override
    {
        // Does nothing if stop() already ran; otherwise the reader has to go before the counter it
        // calls.
        std::string ignored;
        stop(ignored);
        if (!counter_kept_) delete counter_;
    }

    const char *name() const override { return "a typed reader in the soak process"; }

    bool started(std::string &why) override
    {
        factory_ = DDSDomainParticipantFactory::get_instance();
        participant_ = factory_->create_participant(domain_, DDS_PARTICIPANT_QOS_DEFAULT, NULL, DDS_STATUS_MASK_NONE);
        if (!participant_) return fail(why, "create_participant failed");
        const char *type_name = AccidentTypeSupport::get_type_name();
        if (AccidentTypeSupport::register_type(participant_, type_name) != DDS_RETCODE_OK)
            return fail(why, "register_type failed");
        DDSTopic *topic =
            participant_->create_topic(kSoakTopic, type_name, DDS_TOPIC_QOS_DEFAULT, NULL, DDS_STATUS_MASK_NONE);
        DDSSubscriber *subscriber =
            participant_->create_subscriber(DDS_SUBSCRIBER_QOS_DEFAULT, NULL, DDS_STATUS_MASK_NONE);
        if (!topic || !subscriber) return fail(why, "create_topic or create_subscriber failed");
        // The counter may be called from a thread of the layer as soon as the reader exists, even
        // before started() returns.
        reader_ = subscriber->create_datareader(topic, stream_settings(pace_).reader, counter_,
                                                DDS_DATA_AVAILABLE_STATUS);
        if (!reader_) return fail(why, "create_datareader failed");
        return true;
    }

    bool ready() override
    {
        DDS_SubscriptionMatchedStatus status{};
        return reader_->get_subscription_matched_status(status) == DDS_RETCODE_OK && status.current_count > 0;
    }

    Tally tally() override { return counter_->tally(); }

    long long refused() override
    {
        DDS_SampleRejectedStatus status{};
        reader_->get_sample_rejected_status(status);
        // A running total since the reader was created, so one reading at the end covers the whole
        // soak.
        return status.total_count;
    }

    long long lost() override
    {
        DDS_SampleLostStatus status{};
        reader_->get_sample_lost_status(status);
        return status.total_count;
    }

    // Measures the whole soak process, in which the reader lives.
    long rss_kib() override { return resident_kib(); }

    bool stop(std::string &why) override
    {
        if (!participant_) return true;
        // A participant can be deleted only once it is empty, so the second call is skipped when
        // the first fails.
        bool ok = participant_->delete_contained_entities() == DDS_RETCODE_OK &&
                  factory_->delete_participant(participant_) == DDS_RETCODE_OK;
        // Cleared on failure too, so a second stop() returns true and does not try again.
        participant_ = nullptr;
        reader_ = nullptr;
        if (!ok) {
            // A reader that survived may still call the counter: it stays
            // until the process ends.
            counter_kept_ = true;
            why = "the reader's participant did not shut down";
        }
        return ok;
    }

private:
    bool fail(std::string &why, const char *text)
    {
        // The cause is stored first and the cleanup writes to a string of its own, so a failed
        // shutdown cannot overwrite it.
        why = text;
        std::string ignored;
        stop(ignored);
        return false;
    }

    Pace pace_;
    int domain_;
    DDSDomainParticipantFactory *factory_ = nullptr;
    DDSDomainParticipant *participant_ = nullptr;
    DDSDataReader *reader_ = nullptr;
    // A raw pointer, because the counter must be able to outlive this object when the reader could
    // not be deleted.
    ReportCounter *counter_ = new ReportCounter;
    bool counter_kept_ = false;
};

} // namespace

std::unique_ptr<SoakReceiver> make_typed_receiver(Pace pace, int domain)
{
    return std::make_unique<TypedReceiver>(pace, domain);
}
