// Locks against listeners and log sinks. A reader's listener that uses its
// participant (read conditions, topics) while another thread deletes the
// reader, deletes everything the participant holds, or makes a read
// condition of the reader or a writer of its topic: that call returns and
// the listener's calls all succeed. Two deletions of one reader at once:
// the second is refused and the first completes. A read with a condition
// and that condition's deletion at once. A log sink that logs, and a sink
// replaced while a call of it runs. Domains 11-16.
#include <atomic>

#include "dds_log.h"
#include "dds_test_support.h"

namespace vt::test {
namespace {

using namespace std::chrono_literals;

// Tells of its first on_data_available call as it starts, then, in that
// call: waits until released (at once unless `stall`), sleeps 300 ms,
// makes and deletes a read condition of its reader and a topic of its
// participant, then takes on loan and returns the loan. Each step's result
// is kept; wait_returned() waits for the call's return.
class ParticipantUsingListener : public DDSDataReaderListener {
public:
    void on_data_available(DDSDataReader *reader) override
    {
        std::unique_lock<std::mutex> hold(lock_);
        if (entered_) return;   // only the first call does the work
        entered_ = true;
        changed_.notify_all();
        changed_.wait(hold, [this] { return released_; });
        hold.unlock();
        std::this_thread::sleep_for(300ms);
        DDSReadCondition *condition =
            reader->create_readcondition(DDS_ANY_SAMPLE_STATE, DDS_ANY_VIEW_STATE, DDS_ANY_INSTANCE_STATE);
        made_condition = condition != nullptr;
        deleted_condition = reader->delete_readcondition(condition);
        DDSDomainParticipant *participant = reader->get_subscriber()->get_participant();
        DDSTopic *topic =
            participant->create_topic("listener's topic", "Accident", DDS_TOPIC_QOS_DEFAULT, nullptr, 0);
        made_topic = topic != nullptr;
        deleted_topic = participant->delete_topic(topic);
        AccidentDataReader *typed = AccidentDataReader::narrow(reader);
        AccidentSeq data;
        DDS_SampleInfoSeq infos;
        took = typed->take(data, infos, DDS_LENGTH_UNLIMITED, DDS_ANY_SAMPLE_STATE, DDS_ANY_VIEW_STATE,
                           DDS_ANY_INSTANCE_STATE);
        returned_loan = typed->return_loan(data, infos);
        hold.lock();
        returned_ = true;
        changed_.notify_all();
    }
    void stall() { released_ = false; }
    void release()
    {
        std::lock_guard<std::mutex> hold(lock_);
        released_ = true;
        changed_.notify_all();
    }
    bool wait_entered()
    {
        std::unique_lock<std::mutex> hold(lock_);
        return changed_.wait_for(hold, 10s, [this] { return entered_; });
    }
    bool wait_returned()
    {
        std::unique_lock<std::mutex> hold(lock_);
        return changed_.wait_for(hold, 30s, [this] { return returned_; });
    }
    void expect_all_succeeded()
    {
        EXPECT_TRUE(made_condition);
        EXPECT_EQ(deleted_condition, DDS_RETCODE_OK);
        EXPECT_TRUE(made_topic);
        EXPECT_EQ(deleted_topic, DDS_RETCODE_OK);
        EXPECT_EQ(took, DDS_RETCODE_OK);
        EXPECT_EQ(returned_loan, DDS_RETCODE_OK);
    }

    std::atomic<bool> made_condition{false}, made_topic{false};
    std::atomic<DDS_ReturnCode_t> deleted_condition{-1}, deleted_topic{-1}, took{-1}, returned_loan{-1};

private:
    std::mutex lock_;
    std::condition_variable changed_;
    bool entered_ = false;
    bool released_ = true;
    bool returned_ = false;
};

// The listener's first call under way on the fixture's reader
// (ListenedReaderTest), the sample written from a thread of its own.
class ListenerUsingItsParticipant : public ListenedReaderTest<ParticipantUsingListener> {
protected:
    void start(int domain)
    {
        open(domain);
        if (HasFatalFailure()) return;
        write();
        ASSERT_TRUE(listener.wait_entered());
    }
};

// What a third thread does while the listener is inside its call; it must
// return OK.
struct ThirdThread {
    const char *name;
    int domain;
    DDS_ReturnCode_t (*act)(AccidentParticipant &node, AccidentDataReader *reader);
};

const ThirdThread kThirdThreads[] = {
    {"delete_datareader", 11,
     [](AccidentParticipant &node, AccidentDataReader *reader) {
         return node.subscriber->delete_datareader(reader);
     }},
    {"delete_contained_entities", 12,
     [](AccidentParticipant &node, AccidentDataReader *) { return node.participant->delete_contained_entities(); }},
    {"create_and_delete_readcondition", 13,
     [](AccidentParticipant &, AccidentDataReader *reader) -> DDS_ReturnCode_t {
         DDSReadCondition *condition =
             reader->create_readcondition(DDS_NOT_READ_SAMPLE_STATE, DDS_ANY_VIEW_STATE, DDS_ANY_INSTANCE_STATE);
         if (!condition) return DDS_RETCODE_ERROR;
         return reader->delete_readcondition(condition);
     }},
    // Enabling a writer matches it with the reader of its participant.
    {"create_and_delete_datawriter", 16,
     [](AccidentParticipant &node, AccidentDataReader *) -> DDS_ReturnCode_t {
         DDSDataWriter *writer = node.writer();
         if (!writer) return DDS_RETCODE_ERROR;
         return node.publisher->delete_datawriter(writer);
     }},
};

void PrintTo(const ThirdThread &third, std::ostream *out) { *out << third.name; }

class ListenerLocks : public ListenerUsingItsParticipant, public ::testing::WithParamInterface<ThirdThread> {};

TEST_P(ListenerLocks, TheOtherThreadAndTheListenerBothReturn)
{
    const ThirdThread &third = GetParam();
    Watchdog watchdog(60s, std::string(third.name) + " while the listener uses the participant");
    start(third.domain);
    if (HasFatalFailure()) return;
    DDS_ReturnCode_t result = -1;
    std::thread other([&] { result = third.act(*node, reader); });
    other.join();
    ASSERT_TRUE(listener.wait_returned());
    EXPECT_EQ(result, DDS_RETCODE_OK);
    listener.expect_all_succeeded();
}

INSTANTIATE_TEST_SUITE_P(Concurrent, ListenerLocks, ::testing::ValuesIn(kThirdThreads),
                         [](const ::testing::TestParamInfo<ThirdThread> &case_info) { return case_info.param.name; });

// Two deletions of one reader at once, on two threads: while one waits for
// the listener call, the other and the participant's
// delete_contained_entities are refused; the first then completes, and
// nothing of the reader is used after it is gone.
class ConcurrentSecondDeletion : public ListenerUsingItsParticipant {};

TEST_F(ConcurrentSecondDeletion, OfAReaderBeingDeletedIsRefused)
{
    Watchdog watchdog(60s, "two deletions of one reader");
    listener.stall();
    start(14);
    if (HasFatalFailure()) return;
    std::atomic<DDS_ReturnCode_t> results[2] = {{-1}, {-1}};
    std::vector<std::thread> deleting;
    for (auto &result : results)
        deleting.emplace_back([&] { result = node->subscriber->delete_datareader(reader); });
    ASSERT_TRUE(wait_until([&] {
        return results[0] == DDS_RETCODE_PRECONDITION_NOT_MET || results[1] == DDS_RETCODE_PRECONDITION_NOT_MET;
    }));
    EXPECT_EQ(node->participant->delete_contained_entities(), DDS_RETCODE_PRECONDITION_NOT_MET);
    EXPECT_TRUE(results[0] == -1 || results[1] == -1) << "a deletion did not wait for the listener";
    listener.release();
    for (auto &thread : deleting) thread.join();
    ASSERT_TRUE(listener.wait_returned());
    EXPECT_EQ(results[0] + results[1], DDS_RETCODE_OK + DDS_RETCODE_PRECONDITION_NOT_MET);
    listener.expect_all_succeeded();
    EXPECT_EQ(node->subscriber->delete_datareader(reader), DDS_RETCODE_BAD_PARAMETER);
}

// A read with a condition on one thread and the deletion of that condition
// on another: the read either finds the condition and uses it to its end,
// or is refused with BAD_PARAMETER, and Fast DDS's condition is never used
// after it is freed (ThreadSanitizer and AddressSanitizer see that).
class ConcurrentConditionDeletion : public ParticipantTest<15> {};

TEST_F(ConcurrentConditionDeletion, AReadAndTheDeletionOfItsConditionExcludeEachOther)
{
    ASSERT_EQ(AccidentTypeSupport::register_type(participant, "Accident"), DDS_RETCODE_OK);
    DDSTopic *topic = participant->create_topic(kTopic, "Accident", DDS_TOPIC_QOS_DEFAULT, nullptr, 0);
    DDSSubscriber *subscriber = participant->create_subscriber(DDS_SUBSCRIBER_QOS_DEFAULT, nullptr, 0);
    ASSERT_TRUE(topic && subscriber);
    AccidentDataReader *reader =
        AccidentDataReader::narrow(subscriber->create_datareader(topic, reliable_reader_qos(), nullptr, 0));
    ASSERT_TRUE(reader);
    LogCapture quiet;   // the refused reads log "condition of another reader"
    for (int round = 0; round < 200; ++round) {
        DDSReadCondition *condition =
            reader->create_readcondition(DDS_ANY_SAMPLE_STATE, DDS_ANY_VIEW_STATE, DDS_ANY_INSTANCE_STATE);
        ASSERT_TRUE(condition);
        std::atomic<bool> started{false};
        DDS_ReturnCode_t last = DDS_RETCODE_OK;
        std::thread reading([&] {
            for (;;) {
                AccidentSeq data;
                DDS_SampleInfoSeq infos;
                last = reader->read_w_condition(data, infos, DDS_LENGTH_UNLIMITED, condition);
                started = true;
                if (last == DDS_RETCODE_OK) last = reader->return_loan(data, infos);
                if (last != DDS_RETCODE_OK && last != DDS_RETCODE_NO_DATA) return;
            }
        });
        while (!started) std::this_thread::yield();
        EXPECT_EQ(reader->delete_readcondition(condition), DDS_RETCODE_OK);
        reading.join();
        EXPECT_EQ(last, DDS_RETCODE_BAD_PARAMETER);
    }
    EXPECT_EQ(subscriber->delete_datareader(reader), DDS_RETCODE_OK);
}

// ------------------------------------------------------------------ log

// A sink that logs from inside its call, and that sets sinks from there.
struct LoggingSink {
    static void sink(const char *context, const char *text, void *user)
    {
        auto *self = static_cast<LoggingSink *>(user);
        ++self->calls;
        self->last = std::string(context) + ":" + text;
        DDSLog_emit(RTI_LOG_BIT_EXCEPTION, DDS_SUBMODULE_MASK_DOMAIN, "inner", &RTI_LOG_ANY_FAILURE_s, "from a sink");
        if (self->replace) RTILog_setSink(nullptr, nullptr);
    }
    std::atomic<int> calls{0};
    std::string last;
    bool replace = false;
};

TEST(ConcurrentLog, ASinkThatLogsGetsItsOwnMessagesOnStandardError)
{
    Watchdog watchdog(30s, "a sink that logs");
    for (bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "and sets the default sink" : "");
        LoggingSink logging;
        logging.replace = replace;
        RTILog_setSink(&LoggingSink::sink, &logging);
        ::testing::internal::CaptureStderr();
        DDSLog_emit(RTI_LOG_BIT_EXCEPTION, DDS_SUBMODULE_MASK_DOMAIN, "outer", &RTI_LOG_ANY_FAILURE_s, "to the sink");
        const std::string err = ::testing::internal::GetCapturedStderr();
        RTILog_setSink(nullptr, nullptr);
        EXPECT_EQ(logging.calls, 1);
        EXPECT_EQ(logging.last, "outer:!to the sink\n");
        EXPECT_EQ(err, "inner:!from a sink\n");
    }
}

// A sink that waits inside its call until released.
struct HeldSink {
    static void sink(const char *, const char *, void *user)
    {
        auto *self = static_cast<HeldSink *>(user);
        std::unique_lock<std::mutex> hold(self->lock);
        self->inside = true;
        self->changed.notify_all();
        self->changed.wait(hold, [self] { return self->released; });
        self->inside = false;
    }
    std::mutex lock;
    std::condition_variable changed;
    bool inside = false;
    bool released = false;
};

TEST(ConcurrentLog, ReplacingASinkWaitsForItsCallsOnOtherThreads)
{
    Watchdog watchdog(30s, "a sink replaced during a call");
    auto held = std::make_unique<HeldSink>();
    RTILog_setSink(&HeldSink::sink, held.get());
    std::thread logging([] {
        DDSLog_emit(RTI_LOG_BIT_EXCEPTION, DDS_SUBMODULE_MASK_DOMAIN, "held", &RTI_LOG_ANY_FAILURE_s, "call");
    });
    {
        std::unique_lock<std::mutex> hold(held->lock);
        ASSERT_TRUE(held->changed.wait_for(hold, 10s, [&] { return held->inside; }));
    }
    std::atomic<bool> replaced{false};
    std::thread replacing([&] {
        RTILog_setSink(nullptr, nullptr);
        replaced = true;
    });
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(replaced) << "the sink was replaced while a call of it ran";
    {
        std::lock_guard<std::mutex> hold(held->lock);
        held->released = true;
        held->changed.notify_all();
    }
    replacing.join();
    logging.join();
    EXPECT_FALSE(held->inside);
    held.reset();   // no call of it can come any more
    ::testing::internal::CaptureStderr();
    DDSLog_emit(RTI_LOG_BIT_EXCEPTION, DDS_SUBMODULE_MASK_DOMAIN, "after", &RTI_LOG_ANY_FAILURE_s, "default");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "after:!default\n");
}

} // namespace
} // namespace vt::test
