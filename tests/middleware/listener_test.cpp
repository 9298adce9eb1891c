// Listeners: Fast DDS's threads call them with the typed endpoints, and a
// listener that takes from its reader neither deadlocks with another thread
// that takes nor loses or repeats a sample.
#include <atomic>
#include <set>

#include "child_process.h"
#include "dds_test_support.h"

namespace vt::test {
namespace {

using namespace std::chrono_literals;

// Checks that Fast DDS calls listeners with the typed endpoint objects, and that a listener taking
// from its own reader shares the samples with a second taking thread without loss or repeats.
// TakingListener drains its reader on a data callback and appends what it copied to got, while
// MatchListener keeps the writer and match count it was given. The callbacks can run on threads
// other than the test's, so both classes change their fields under lock, and the tests hold the
// same lock while they compare. Each test declares its listener before its participants, so the
// participants are destroyed first and the listener outlives them.
class TakingListener : public DDSDataReaderListener {
public:
    // Takes without holding `lock`: Fast DDS may call the listener with a
    // lock of its own held, which take needs as well.
    void on_data_available(DDSDataReader *reader) override
    {
        // narrow answers null for a reader of another type. That case is counted and ends the
        // callback before typed is used, while handed is still stored for the pointer comparison
        // in the test.
        AccidentDataReader *typed = AccidentDataReader::narrow(reader);
        {
            std::lock_guard<std::mutex> hold(lock);
            threads.insert(std::this_thread::get_id());
            handed = reader;
            if (!typed) {
                ++narrow_failures;
                return;
            }
        }
        AccidentSeq data;
        DDS_SampleInfoSeq infos;
        const DDS_ReturnCode_t rc = typed->take(data, infos, DDS_LENGTH_UNLIMITED, DDS_ANY_SAMPLE_STATE,
                                                DDS_ANY_VIEW_STATE, DDS_ANY_INSTANCE_STATE);
        // An empty take is no failure here: the other taking thread, or an earlier callback that
        // took several samples at once, may have emptied the reader first.
        if (rc == DDS_RETCODE_NO_DATA) return;
        std::vector<Received> taken;
        bool failed = rc != DDS_RETCODE_OK;
        if (!failed) {
            // The fields are copied while the loan is held, because data and infos must not be
            // read after return_loan. Entries without valid data carry only their info, so they
            // are skipped and do not count as received.
            for (DDS_Long i = 0; i < data.length(); ++i)
                if (infos[i].valid_data)
                    taken.push_back({data[i].timestamp, data[i].route, data[i].vehicle, data[i].stopNumber});
            failed = typed->return_loan(data, infos) != DDS_RETCODE_OK;
        }
        // The lock is taken again only now that the DDS calls are over. Samples copied before a
        // failing return_loan are still kept, so such a failure shows in take_failures and not as
        // lost samples.
        std::lock_guard<std::mutex> hold(lock);
        if (failed) ++take_failures;
        got.insert(got.end(), taken.begin(), taken.end());
    }
    void on_subscription_matched(DDSDataReader *reader, const DDS_SubscriptionMatchedStatus &status) override
    {
        std::lock_guard<std::mutex> hold(lock);
        matched_reader = reader;
        // current_count is the number of writers matched now, not a running total, so it falls
        // again when a writer goes.
        matched = status.current_count;
    }
    std::size_t received()
    {
        std::lock_guard<std::mutex> hold(lock);
        return got.size();
    }

    std::mutex lock;
    std::vector<Received> got;
    // A set, because many callbacks may come on the same thread; only the distinct threads matter
    // to the test.
    std::set<std::thread::id> threads;
    DDSDataReader *handed = nullptr;
    DDSDataReader *matched_reader = nullptr;
    int matched = 0;
    int narrow_failures = 0;
    int take_failures = 0;
};

class MatchListener : public DDSDataWriterListener {
public:
    void on_publication_matched(DDSDataWriter *writer, const DDS_PublicationMatchedStatus &status) override
    {
        std::lock_guard<std::mutex> hold(lock);
        handed = writer;
        matched = status.current_count;
    }
    std::mutex lock;
    DDSDataWriter *handed = nullptr;
    int matched = 0;
};

class Listeners : public LoopbackTest {};
// Run under ThreadSanitizer too (its suites start with Concurrent).
class ConcurrentListeners : public LoopbackTest {};

TEST_F(Listeners, AFastDdsThreadHandsTheTypedReaderToTheListener)
{
    TakingListener listener;
    AccidentParticipant receiving(116);
    // The full mask is needed because the test checks matched_reader as well as the data; a mask
    // with data alone would leave that pointer null.
    AccidentDataReader *reader = receiving.reader(reliable_reader_qos(), &listener, DDS_STATUS_MASK_ALL);
    ASSERT_TRUE(reader);
    ChildProcess peer(VT_ACCIDENT_PEER, {"publish", "116", "40"});
    ASSERT_TRUE(peer.started());
    ASSERT_TRUE(wait_until([&] { return listener.received() >= 40; }, 20s));   // the main thread only waits
    EXPECT_EQ(peer.wait_for_exit(20s), 0) << peer.err();

    // The peer's exit can still bring a match callback, so the lock is held to the end of the
    // comparisons. The indexing up to got[39] relies on the wait above having seen at least 40
    // samples.
    std::lock_guard<std::mutex> hold(listener.lock);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(listener.got[i], (Received{"", "peer route " + std::to_string(i), "", i}));
    EXPECT_EQ(listener.handed, static_cast<DDSDataReader *>(reader));
    EXPECT_EQ(listener.matched_reader, static_cast<DDSDataReader *>(reader));
    EXPECT_EQ(listener.narrow_failures, 0);
    EXPECT_EQ(listener.take_failures, 0);
    EXPECT_EQ(listener.threads.count(std::this_thread::get_id()), 0u);
}

TEST_F(ConcurrentListeners, TakesInTheListenerAndInAnotherThreadNeitherBlockNorRepeat)
{
    Watchdog watchdog(60s, "concurrent takes");
    TakingListener listener;
    AccidentParticipant sending(117), receiving(117);
    AccidentDataWriter *writer = sending.writer();
    AccidentDataReader *reader = receiving.reader(reliable_reader_qos(), &listener, DDS_DATA_AVAILABLE_STATUS);
    ASSERT_TRUE(writer && reader && wait_matched(writer, 1));

    const int total = 3000;
    // Within one process Fast DDS calls the listener inside write, on the
    // writing thread; this thread takes meanwhile.
    std::thread writing([&] {
        for (int i = 0; i < total; ++i) {
            SamplePtr sample = make_sample("", "concurrent", "", i);
            writer->write(*sample, DDS_HANDLE_NIL);
        }
    });
    std::vector<Received> mine;
    const bool all = wait_until(
        [&] {
            take_all(reader, mine);
            DDS_SampleRejectedStatus status;
            reader->get_sample_rejected_status(status);
            // mine is touched by this thread alone, while the listener's share is read under its
            // lock. How the two split the samples is left open, for example 1000 here and 2000
            // there; only the sum has to reach 3000.
            return mine.size() + listener.received() >= (std::size_t)total;
        },
        40s);
    // Joined before the assertion, since ASSERT_TRUE returns from the test on failure and
    // destroying a thread that is still joinable ends the program.
    writing.join();
    ASSERT_TRUE(all) << mine.size() << " + " << listener.received();

    std::set<DDS_Long> stops;
    for (const Received &r : mine) stops.insert(r.stop);
    std::lock_guard<std::mutex> hold(listener.lock);
    for (const Received &r : listener.got) stops.insert(r.stop);
    // Both checks are needed. If one sample were lost and another came twice, the sum would still
    // be 3000, but only 2999 distinct stops would remain.
    EXPECT_EQ(stops.size(), (std::size_t)total);
    EXPECT_EQ(mine.size() + listener.got.size(), (std::size_t)total);   // none twice
    EXPECT_EQ(listener.take_failures, 0);
}

TEST_F(Listeners, TheWriterListenerIsHandedTheTypedWriter)
{
    MatchListener listener;
    AccidentParticipant sending(118), receiving(118);
    DDSDataWriter *writer = sending.publisher->create_datawriter(sending.topic, DDS_DATAWRITER_QOS_DEFAULT, &listener,
                                                                 DDS_PUBLICATION_MATCHED_STATUS);
    ASSERT_NE(AccidentDataWriter::narrow(writer), nullptr);
    EXPECT_EQ(writer->get_listener(), &listener);
    // The reader comes after the writer and its listener, so the match happens while the listener
    // is already installed.
    ASSERT_TRUE(receiving.reader());
    ASSERT_TRUE(wait_until([&] {
        // The lock is held only for one look at matched, so the callback can get it between two
        // polls.
        std::lock_guard<std::mutex> hold(listener.lock);
        return listener.matched == 1;
    }));
    std::lock_guard<std::mutex> hold(listener.lock);
    EXPECT_EQ(listener.handed, writer);
}

} // namespace
} // namespace vt::test
