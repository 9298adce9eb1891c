// Creation of each entity with its n-th allocation failing, for n = 1, 2, ...
// until the creation needs fewer allocations than n. Each failed creation
// answers NULL or an error, and the participant it leaves empties and goes
// as usual. The sanitizer build also sees that nothing leaks and nothing is
// used after it is freed.
#include <gtest/gtest.h>

#include <atomic>

#include "AccidentDataReader.h"
#include "AccidentDataWriter.h"
#include "AccidentTypeSupport.h"
#include "dds_cpp.h"
#include "dds_test_support.h"
#include "failing_new.h"

namespace {

const char *const kTopic = "R5190_vtrane: PT/ACC";

// What one round has made so far.
struct Made {
    DDS_DomainId_t domain;
    DDSDomainParticipant *participant = nullptr;
    DDSTopic *topic = nullptr;
};

// A listener whose calls the round ignores: the reader is made with one, so
// that its installation is part of the creation.
class QuietListener : public DDSDataReaderListener {
};
QuietListener quiet_listener;

void participant(Made &m)
{
    m.participant = DDSDomainParticipantFactory::get_instance()->create_participant(
        m.domain, DDS_PARTICIPANT_QOS_DEFAULT, nullptr, DDS_STATUS_MASK_NONE);
}

void topic(Made &m)
{
    if (AccidentTypeSupport::register_type(m.participant, AccidentTypeSupport::get_type_name()) != DDS_RETCODE_OK)
        return;
    m.topic = m.participant->create_topic(kTopic, AccidentTypeSupport::get_type_name(), DDS_TOPIC_QOS_DEFAULT,
                                          nullptr, DDS_STATUS_MASK_NONE);
}

bool writer(Made &m)
{
    DDSPublisher *publisher = m.participant->create_publisher(DDS_PUBLISHER_QOS_DEFAULT, nullptr, 0);
    return publisher && AccidentDataWriter::narrow(publisher->create_datawriter(
                            m.topic, vt::test::reliable_writer_qos(), nullptr, DDS_STATUS_MASK_NONE));
}

bool reader(Made &m)
{
    DDSSubscriber *subscriber = m.participant->create_subscriber(DDS_SUBSCRIBER_QOS_DEFAULT, nullptr, 0);
    return subscriber && AccidentDataReader::narrow(subscriber->create_datareader(
                             m.topic, vt::test::reliable_reader_qos(), &quiet_listener, DDS_STATUS_MASK_ALL));
}

struct Stage {
    const char *name;
    DDS_DomainId_t domain;
    void (*before)(Made &);   // made with every allocation succeeding
    bool (*make)(Made &);     // made with the n-th allocation failing
};

void PrintTo(const Stage &stage, std::ostream *out) { *out << stage.name; }

void nothing_before(Made &) {}
void participant_and_topic(Made &m)
{
    participant(m);
    ASSERT_NE(m.participant, nullptr);
    topic(m);
    ASSERT_NE(m.topic, nullptr);
}

const Stage kStages[] = {
    {"participant", 3, nothing_before, [](Made &m) { participant(m); return m.participant != nullptr; }},
    {"type_and_topic", 4, [](Made &m) { participant(m); }, [](Made &m) { topic(m); return m.topic != nullptr; }},
    {"publisher_and_writer", 5, participant_and_topic, writer},
    {"subscriber_and_reader", 6, participant_and_topic, reader},
};

std::atomic<int> logged{0};
void count_log(const char *, const char *, void *) { ++logged; }

class OutOfMemory : public vt::test::LoopbackTest, public ::testing::WithParamInterface<Stage> {
protected:
    void SetUp() override
    {
        LoopbackTest::SetUp();
        RTILog_setSink(&count_log, nullptr);   // allocates nothing
    }
    void TearDown() override { RTILog_setSink(nullptr, nullptr); }
};

TEST_P(OutOfMemory, EveryFailingAllocationIsRefusedAndUndone)
{
    const Stage &stage = GetParam();
    long n = 1;
    for (;; ++n) {
        Made made{stage.domain};
        stage.before(made);
        if (::testing::Test::HasFatalFailure()) return;
        vt::test::fail_allocation(n);
        const bool made_it = stage.make(made);
        const bool failed = vt::test::allocation_failed();
        if (!failed) {
            EXPECT_TRUE(made_it) << stage.name << ": needs fewer than " << n << " allocations, yet failed";
        }
        // After a failure, the participant holds only what was made whole.
        if (made.participant) {
            ASSERT_EQ(made.participant->delete_contained_entities(), DDS_RETCODE_OK) << stage.name << " n=" << n;
            ASSERT_EQ(DDSDomainParticipantFactory::get_instance()->delete_participant(made.participant),
                      DDS_RETCODE_OK)
                << stage.name << " n=" << n;
        }
        if (!failed) break;
    }
    EXPECT_GT(n, 1) << stage.name << " allocates nothing";
    EXPECT_GT(logged.load(), 0) << "no failure was logged";
    RecordProperty("allocations", (int)n - 1);
    std::printf("%s: %ld allocations, each failed once\n", stage.name, n - 1);
}

INSTANTIATE_TEST_SUITE_P(Creation, OutOfMemory, ::testing::ValuesIn(kStages),
                         [](const ::testing::TestParamInfo<Stage> &case_info) {
                             return std::string(case_info.param.name);
                         });

} // namespace
