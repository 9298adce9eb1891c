// Deleting readers while their listener runs: the deletion waits until the
// call in progress, which gives its loan back, has returned, and then
// succeeds; from inside the listener itself it is refused instead of
// waiting for itself; a refused deletion leaves the listener called as
// before; at process exit a participant still there ends on Fast DDS's side
// first.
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
// Counts the calls that have started and those that have returned: only a
// returned call no longer uses the listener or its loan.
class StallingListener : public DDSDataReaderListener {
public:
    void on_data_available(DDSDataReader *reader) override
    {
        hold_a_loan(reader);
        std::lock_guard<std::mutex> hold(lock);
        ++returns;
        changed.notify_all();
    }
    void release()
    {
        std::lock_guard<std::mutex> hold(lock);
        released = true;
        changed.notify_all();
    }
    // True once n calls have started (have returned), within 10 s.
    bool wait_calls(int n) { return wait_for(calls, n); }
    bool wait_returns(int n) { return wait_for(returns, n); }
    int returned()
    {
        std::lock_guard<std::mutex> hold(lock);
        return returns;
    }

    std::atomic<bool> delete_self{false};
    std::chrono::milliseconds hold_for{0};   // the loan is held this long more; set before the reader is made
    std::atomic<DDS_ReturnCode_t> self_deletion{-1};
    std::atomic<DDS_ReturnCode_t> loan_returned{-1};   // by the latest call

private:
    void hold_a_loan(DDSDataReader *reader)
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
    }
    bool wait_for(const int &count, int n)
    {
        std::unique_lock<std::mutex> hold(lock);
        return changed.wait_for(hold, 10s, [&] { return count >= n; });
    }

    std::mutex lock;
    std::condition_variable changed;
    int calls = 0;
    int returns = 0;
    bool released = false;
};

// The fixture's listener outlives the reader (ListenedReaderTest); the
// watchdog covers TearDown too.
class ConcurrentShutdown : public ListenedReaderTest<StallingListener> {
protected:
    // A writer, and a reader with the listener on another participant of
    // `domain`; one sample written, and the listener inside its call.
    void start(int domain)
    {
        open(domain);
        if (HasFatalFailure()) return;
        write();
        ASSERT_TRUE(listener.wait_calls(1));
    }
    Watchdog watchdog{60s, "a ConcurrentShutdown test"};
};

TEST_F(ConcurrentShutdown, DeletionWaitsForRunningListener)
{
    start(1);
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
    EXPECT_EQ(listener.returned(), 1) << "the deletion ended before the listener call returned";
    EXPECT_EQ(listener.loan_returned, DDS_RETCODE_OK);
    EXPECT_EQ(deleted, DDS_RETCODE_OK);
}

TEST_F(ConcurrentShutdown, DeletionFromInsideItsOwnListenerIsRefused)
{
    listener.delete_self = true;
    listener.release();
    start(2);
    ASSERT_TRUE(listener.wait_returns(1));
    EXPECT_EQ(listener.self_deletion, DDS_RETCODE_PRECONDITION_NOT_MET);
    EXPECT_EQ(listener.loan_returned, DDS_RETCODE_OK);
    // The reader is still there, and its listener still called.
    listener.delete_self = false;
    write();
    ASSERT_TRUE(listener.wait_returns(2));
    EXPECT_EQ(listener.loan_returned, DDS_RETCODE_OK);
}

TEST_F(ConcurrentShutdown, DeletionRefusedForALoanLeavesTheListenerCalled)
{
    listener.release();
    start(7);
    ASSERT_TRUE(listener.wait_returns(1));
    // A loan held outside the listener keeps the reader: the listener's own
    // second call has returned its loan before this thread takes one.
    write();
    ASSERT_TRUE(listener.wait_returns(2));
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
    ASSERT_TRUE(listener.wait_returns(3));
    EXPECT_EQ(listener.loan_returned, DDS_RETCODE_OK);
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
