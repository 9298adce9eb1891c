// Deleting readers while their listener runs: the deletion waits for the
// call in progress, which gives its loan back, and then succeeds; from
// inside the listener itself it is refused instead of waiting for itself;
// a refused deletion leaves the listener called as before; at process exit
// a participant still there ends on Fast DDS's side first.
#include <atomic>
#include <csignal>
#include <cstdlib>

#include "child_process.h"
#include "dds_test_support.h"

namespace vt::test {
namespace {

using namespace std::chrono_literals;

// Takes on loan, then holds the loan until released (a listener stalled
// writing to a terminal); or, with delete_self, deletes its own reader.
class StallingListener : public DDSDataReaderListener {
public:
    void on_data_available(DDSDataReader *reader) override
    {
        AccidentDataReader *typed = AccidentDataReader::narrow(reader);
        AccidentSeq data;
        DDS_SampleInfoSeq infos;
        if (!typed || typed->take(data, infos, DDS_LENGTH_UNLIMITED, DDS_ANY_SAMPLE_STATE, DDS_ANY_VIEW_STATE,
                                  DDS_ANY_INSTANCE_STATE) != DDS_RETCODE_OK)
            return;
        if (delete_self) self_deletion = reader->get_subscriber()->delete_datareader(reader);
        {
            std::unique_lock<std::mutex> hold(lock);
            ++calls;
            changed.notify_all();
            changed.wait(hold, [this] { return released; });
        }
        std::this_thread::sleep_for(hold_for);
        loan_returned = typed->return_loan(data, infos);
        returned = true;
    }
    void release()
    {
        std::lock_guard<std::mutex> hold(lock);
        released = true;
        changed.notify_all();
    }
    bool wait_calls(int n)
    {
        std::unique_lock<std::mutex> hold(lock);
        return changed.wait_for(hold, 10s, [&] { return calls >= n; });
    }

    std::mutex lock;
    std::condition_variable changed;
    int calls = 0;
    bool released = false;
    bool delete_self = false;
    std::chrono::milliseconds hold_for{0};   // the loan is held this long more
    std::atomic<DDS_ReturnCode_t> self_deletion{-1};
    std::atomic<DDS_ReturnCode_t> loan_returned{-1};
    std::atomic<bool> returned{false};
};

class ConcurrentShutdown : public LoopbackTest {
protected:
    // A writer, and a reader with `listener` on another participant of
    // `domain`; one sample written, and the listener inside its call.
    void start(int domain, StallingListener &listener)
    {
        sender = std::make_unique<AccidentParticipant>(domain);
        node = std::make_unique<AccidentParticipant>(domain);
        writer = sender->writer();
        reader = node->reader(reliable_reader_qos(), &listener, DDS_DATA_AVAILABLE_STATUS);
        ASSERT_TRUE(writer && reader);
        ASSERT_TRUE(wait_matched(writer, 1));
        write();
        ASSERT_TRUE(listener.wait_calls(1));
    }
    // Writes one sample from a thread of its own: a local reader's listener
    // may run on the writing thread, inside write.
    void write()
    {
        writes.emplace_back([this] { EXPECT_EQ(writer->write(*example_sample(), DDS_HANDLE_NIL), DDS_RETCODE_OK); });
    }
    void TearDown() override
    {
        for (auto &w : writes) w.join();
        node.reset();
        sender.reset();
    }
    std::vector<std::thread> writes;
    std::unique_ptr<AccidentParticipant> sender;
    std::unique_ptr<AccidentParticipant> node;
    AccidentDataWriter *writer = nullptr;
    AccidentDataReader *reader = nullptr;
};

TEST_F(ConcurrentShutdown, DeletionWaitsForRunningListener)
{
    Watchdog watchdog(30s, "deletion while a listener runs");
    StallingListener listener;
    start(1, listener);
    std::atomic<bool> done{false};
    DDS_ReturnCode_t deleted = -1;
    std::thread shutdown([&] {
        deleted = node->participant->delete_contained_entities();
        done = true;
    });
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(done) << "the deletion did not wait for the listener";
    listener.release();
    shutdown.join();
    EXPECT_TRUE(listener.returned);
    EXPECT_EQ(listener.loan_returned, DDS_RETCODE_OK);
    EXPECT_EQ(deleted, DDS_RETCODE_OK);
}

TEST_F(ConcurrentShutdown, DeletionFromInsideItsOwnListenerIsRefused)
{
    Watchdog watchdog(30s, "deletion from inside the listener");
    StallingListener listener;
    listener.delete_self = true;
    listener.release();
    start(2, listener);
    ASSERT_TRUE(wait_until([&] { return listener.returned.load(); }));
    EXPECT_EQ(listener.self_deletion, DDS_RETCODE_PRECONDITION_NOT_MET);
    EXPECT_EQ(listener.loan_returned, DDS_RETCODE_OK);
    // The reader is still there, and its listener still called.
    listener.delete_self = false;
    write();
    EXPECT_TRUE(listener.wait_calls(2));
}

TEST_F(ConcurrentShutdown, DeletionRefusedForALoanLeavesTheListenerCalled)
{
    Watchdog watchdog(30s, "refused deletion");
    StallingListener listener;
    listener.release();
    start(7, listener);
    ASSERT_TRUE(wait_until([&] { return listener.returned.load(); }));
    // A loan held outside the listener keeps the reader.
    write();
    ASSERT_TRUE(listener.wait_calls(2));
    ASSERT_EQ(reader->set_listener(nullptr, DDS_STATUS_MASK_NONE), DDS_RETCODE_OK);
    write();
    AccidentSeq data;
    DDS_SampleInfoSeq infos;
    ASSERT_TRUE(wait_until([&] {
        return reader->take(data, infos, DDS_LENGTH_UNLIMITED, DDS_ANY_SAMPLE_STATE, DDS_ANY_VIEW_STATE,
                            DDS_ANY_INSTANCE_STATE) == DDS_RETCODE_OK;
    }));
    EXPECT_EQ(node->subscriber->delete_datareader(reader), DDS_RETCODE_PRECONDITION_NOT_MET);
    EXPECT_EQ(node->participant->delete_contained_entities(), DDS_RETCODE_PRECONDITION_NOT_MET);
    ASSERT_EQ(reader->return_loan(data, infos), DDS_RETCODE_OK);
    ASSERT_EQ(reader->set_listener(&listener, DDS_DATA_AVAILABLE_STATUS), DDS_RETCODE_OK);
    write();
    EXPECT_TRUE(listener.wait_calls(3));
}

// In a process of its own: a participant of domain 10 whose listener holds
// a loan for 300 ms of each call, fed by a peer process; the process exits
// during the first call, with everything still there.
[[noreturn]] void exit_during_listener_call()
{
    static StallingListener *listener = new StallingListener;
    static AccidentParticipant *node = new AccidentParticipant(10);
    static ChildProcess *peer = nullptr;
    listener->hold_for = 300ms;
    listener->release();
    if (!node->reader(reliable_reader_qos(), listener, DDS_DATA_AVAILABLE_STATUS)) std::_Exit(3);
    peer = new ChildProcess(VT_ACCIDENT_PEER, {"publish", "10", "50"});
    if (!listener->wait_calls(1)) std::_Exit(4);
    kill(peer->pid(), SIGKILL);
    std::exit(0);
}

TEST_F(ConcurrentShutdown, ExitDuringAListenerCallEndsTheEngineFirst)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(exit_during_listener_call(), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace vt::test
