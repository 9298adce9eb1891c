// AccidentDataReader: narrow, the loans and copies of the sequence workers,
// their preconditions, return_loan, the next-sample operations.
#include "WreckCodec.h"
#include "dds_test_support.h"

namespace vt::test {
namespace {

// Common ground for the reader tests: start connects one writer and one reader, publish fills the
// reader, take empties it. Tests that exchange data call start first, each with its own domain
// number so that their participants do not meet.
class TypedReader : public LoopbackTest {
protected:
    // Returns void because the ASSERT macros require it; a failure leaves this function and is
    // recorded against the test.
    void start(int domain)
    {
        p = std::make_unique<AccidentParticipant>(domain);
        writer = p->writer();
        reader = p->reader();
        // Waits for writer and reader to find each other, so that samples published afterwards
        // have a reader to go to.
        ASSERT_TRUE(writer && reader && wait_matched(writer, 1));
    }
    // Writes samples with stop numbers from..from+n-1 and waits until the
    // reader has them all.
    void publish(int n, int from = 0)
    {
        for (int i = from; i < from + n; ++i) {
            // stopNumber carries the running number, which is how the tests recognize a sample and
            // check the order.
            SamplePtr sample = make_sample("t", "r", "v", i);
            ASSERT_EQ(writer->write(*sample, DDS_HANDLE_NIL), DDS_RETCODE_OK);
        }
        // Waits up to 10 seconds. Without this, a take right after publish could run before the
        // samples arrive.
        ASSERT_EQ(writer->wait_for_acknowledgments(DDS_Duration_t{10, 0}), DDS_RETCODE_OK);
    }
    // Accepts samples in whatever state, already read or not, so tests limit a take through max
    // alone.
    DDS_ReturnCode_t take(AccidentSeq &data, DDS_SampleInfoSeq &infos, DDS_Long max = DDS_LENGTH_UNLIMITED)
    {
        return reader->take(data, infos, max, DDS_ANY_SAMPLE_STATE, DDS_ANY_VIEW_STATE, DDS_ANY_INSTANCE_STATE);
    }
    // p is the sole owner here; writer and reader are plain pointers obtained from it and are not
    // deleted by the fixture.
    std::unique_ptr<AccidentParticipant> p;
    AccidentDataWriter *writer = nullptr;
    AccidentDataReader *reader = nullptr;
};

TEST_F(TypedReader, ATakeIntoEmptySequencesLendsTheSamplesUntilReturnLoan)
{
    start(120);
    publish(2);
    // An empty sequence, with maximum 0, is the request for a loan; one with room of its own gets
    // copies instead.
    AccidentSeq data;
    DDS_SampleInfoSeq infos;
    ASSERT_EQ(take(data, infos), DDS_RETCODE_OK);
    EXPECT_EQ(data.length(), 2);
    EXPECT_EQ(data.maximum(), 2);
    EXPECT_FALSE(data.has_ownership());
    EXPECT_EQ(infos.length(), 2);
    EXPECT_EQ(infos.maximum(), 2);
    EXPECT_FALSE(infos.has_ownership());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(data[i].stopNumber, i);
        // Lent samples are reached through an array of pointers, so the elements are the lent
        // objects themselves and need not lie next to each other in memory.
        EXPECT_EQ(&data[i], data.get_discontiguous_bufferI()[i]);
        EXPECT_TRUE(infos[i].valid_data);
    }
    // The loan has to go back through the reader. Afterwards both sequences are empty and owning,
    // and can be used for another take.
    ASSERT_EQ(reader->return_loan(data, infos), DDS_RETCODE_OK);
    EXPECT_EQ(data.length(), 0);
    EXPECT_EQ(data.maximum(), 0);
    EXPECT_TRUE(data.has_ownership());
    EXPECT_EQ(infos.length(), 0);
    EXPECT_EQ(infos.maximum(), 0);
    EXPECT_TRUE(infos.has_ownership());
    // An owning pair has nothing to give back.
    EXPECT_EQ(reader->return_loan(data, infos), DDS_RETCODE_OK);
}

TEST_F(TypedReader, NothingWaitingIsNoDataAndLeavesTheSequencesOwning)
{
    start(121);
    AccidentSeq data;
    DDS_SampleInfoSeq infos;
    // With NO_DATA nothing has been lent, so no return_loan is due.
    EXPECT_EQ(take(data, infos), DDS_RETCODE_NO_DATA);
    EXPECT_EQ(data.length(), 0);
    EXPECT_TRUE(data.has_ownership());
    EXPECT_EQ(infos.length(), 0);
    // Sequences with their own room keep it: the maximum stays 4 and can serve the next call.
    AccidentSeq room(4);
    DDS_SampleInfoSeq info_room(4);
    EXPECT_EQ(take(room, info_room), DDS_RETCODE_NO_DATA);
    EXPECT_EQ(room.maximum(), 4);
    EXPECT_TRUE(room.has_ownership());
}

TEST_F(TypedReader, AReturnWithAnotherInfoSequenceIsRefusedAndTheLoanStays)
{
    start(122);
    publish(2);
    AccidentSeq data;
    DDS_SampleInfoSeq infos, other;
    ASSERT_EQ(take(data, infos), DDS_RETCODE_OK);
    // Data and infos from one take belong together. other is an empty owning sequence, so the pair
    // does not match, and the refusal leaves the samples readable.
    EXPECT_EQ(reader->return_loan(data, other), DDS_RETCODE_PRECONDITION_NOT_MET);
    EXPECT_FALSE(data.has_ownership());
    EXPECT_EQ(data.length(), 2);
    EXPECT_EQ(data[1].stopNumber, 1);
    // Another reader's return does not take this loan either.
    AccidentDataReader *second = p->reader();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->return_loan(data, infos), DDS_RETCODE_PRECONDITION_NOT_MET);
    // The loan outlived both refusals, and the reader that made it can still take it back.
    EXPECT_EQ(reader->return_loan(data, infos), DDS_RETCODE_OK);
}

TEST_F(TypedReader, AReadIntoRoomForTenCopiesAndLeavesTheSamplesInTheReader)
{
    start(123);
    publish(3);
    // Equal, non-zero maximums select copying: three samples go into room for ten, so length
    // becomes 3 and maximum stays 10.
    AccidentSeq data(10);
    DDS_SampleInfoSeq infos(10);
    // Remembered to show that the samples were written into the caller's own buffer.
    Accident *buffer = data.get_contiguous_bufferI();
    ASSERT_EQ(reader->read(data, infos, DDS_LENGTH_UNLIMITED, DDS_ANY_SAMPLE_STATE, DDS_ANY_VIEW_STATE,
                           DDS_ANY_INSTANCE_STATE),
              DDS_RETCODE_OK);
    EXPECT_EQ(data.length(), 3);
    EXPECT_EQ(data.maximum(), 10);
    EXPECT_TRUE(data.has_ownership());
    EXPECT_EQ(data.get_contiguous_bufferI(), buffer);   // copied into, not replaced
    EXPECT_EQ(infos.length(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(data[i].stopNumber, i);
        EXPECT_STREQ(data[i].route, "r");
    }
    EXPECT_EQ(reader->return_loan(data, infos), DDS_RETCODE_OK);   // nothing lent
    AccidentSeq again;
    DDS_SampleInfoSeq again_infos;
    // A read leaves the samples in the reader, so this take still finds all three, although they
    // have been read before.
    ASSERT_EQ(take(again, again_infos), DDS_RETCODE_OK);
    EXPECT_EQ(again.length(), 3);
    EXPECT_EQ(reader->return_loan(again, again_infos), DDS_RETCODE_OK);
}

TEST_F(TypedReader, MismatchedSequencesAreRefusedUntouched)
{
    start(124);
    publish(2);
    struct Case {
        const char *what;
        DDS_Long data_max, info_max, max_samples;
    };
    // Each case breaks one rule: 10 and 5 are different maximums, 20 samples do not fit into room
    // for 10, and 3 beside 0 differ even though the one sample asked for would fit.
    for (const Case &c : {Case{"info maximum differs", 10, 5, DDS_LENGTH_UNLIMITED},
                          Case{"more asked than room", 10, 10, 20}, Case{"room beside none", 3, 0, 1}}) {
        AccidentSeq data(c.data_max);
        DDS_SampleInfoSeq infos(c.info_max);
        // The refusal must come before a sample is removed from the reader; the count at the end
        // of the test relies on that.
        EXPECT_EQ(take(data, infos, c.max_samples), DDS_RETCODE_PRECONDITION_NOT_MET) << c.what;
        EXPECT_EQ(data.length(), 0) << c.what;
        EXPECT_EQ(data.maximum(), c.data_max) << c.what;
        EXPECT_EQ(infos.maximum(), c.info_max) << c.what;
        EXPECT_TRUE(data.has_ownership() && infos.has_ownership()) << c.what;
    }
    // A pair still on loan cannot take more.
    AccidentSeq data;
    DDS_SampleInfoSeq infos;
    // Takes just the sample with stop number 0 and keeps it on loan, so the next take meets
    // sequences that are not empty and not owning.
    ASSERT_EQ(take(data, infos, 1), DDS_RETCODE_OK);
    EXPECT_EQ(take(data, infos), DDS_RETCODE_PRECONDITION_NOT_MET);
    EXPECT_EQ(data.length(), 1);
    EXPECT_EQ(reader->return_loan(data, infos), DDS_RETCODE_OK);
    // Nothing was lost on the way.
    std::vector<Received> rest;
    ASSERT_EQ(take_all(reader, rest), DDS_RETCODE_OK);
    // Two were published and one was taken, so the refused calls must have left exactly the sample
    // with stop number 1.
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(rest[0].stop, 1);
}

TEST_F(TypedReader, TheNextSampleIsCopiedIntoTheRecord)
{
    start(125);
    publish(2);
    // Starts at -1, a number publish does not write here, so a value of 0 must come from the copy.
    SamplePtr record = make_sample("", "", "", -1);
    DDS_SampleInfo info{};
    ASSERT_EQ(reader->read_next_sample(*record, info), DDS_RETCODE_OK);
    EXPECT_EQ(record->stopNumber, 0);
    EXPECT_TRUE(info.valid_data);
    // The next-sample calls pass over samples already read. Sample 0 was read above, so this takes
    // sample 1, and the call after it finds no data although sample 0 was never taken.
    ASSERT_EQ(reader->take_next_sample(*record, info), DDS_RETCODE_OK);
    EXPECT_EQ(record->stopNumber, 1);   // the one not read before
    ASSERT_EQ(reader->take_next_sample(*record, info), DDS_RETCODE_NO_DATA);
}

TEST_F(TypedReader, NarrowChecksTheEndpointTypeName)
{
    start(126);
    LogCapture log;
    EXPECT_EQ(AccidentDataReader::narrow(nullptr), nullptr);
    EXPECT_TRUE(log.contains("TDataReader::narrow", "ERROR: Bad parameter: null reader\n"));
    // narrow returns the same object under its typed class. It creates nothing, so there is
    // nothing extra to release.
    EXPECT_EQ(AccidentDataReader::narrow(reader), reader);

    // Registered under another name, the type's readers still narrow.
    ASSERT_EQ(AccidentTypeSupport::register_type(p->participant, "AccidentAlias"), DDS_RETCODE_OK);
    // The topic uses the alias as its type name, while the plug-in table still says Accident.
    // narrow goes by the table's name, so it accepts this reader.
    DDSTopic *alias = p->participant->create_topic("alias", "AccidentAlias", DDS_TOPIC_QOS_DEFAULT, nullptr, 0);
    DDSDataReader *aliased = p->subscriber->create_datareader(alias, DDS_DATAREADER_QOS_DEFAULT, nullptr, 0);
    ASSERT_NE(aliased, nullptr);
    EXPECT_EQ(AccidentDataReader::narrow(aliased), aliased);

    // A type whose table carries another endpoint type name does not.
    PRESTypePlugin *other = WreckCodec_new();
    // Differs from Accident in the case of one letter, so the comparison has to be case-sensitive.
    other->endpointTypeName = "accident";
    other->_userBuffer = nullptr;
    ASSERT_EQ(p->participant->register_type("Other", other, nullptr, 0), DDS_RETCODE_OK);
    WreckCodec_delete(other);
    EXPECT_FALSE(reader->compare_typeI("accident"));
    EXPECT_TRUE(aliased->compare_typeI("Accident"));
}

TEST_F(TypedReader, TheLogGateHonoursBothMasksAndTheLevelHook)
{
    // The hook is a plain function pointer and its lambda cannot capture, so the level is kept in
    // a static and reset at the start.
    static int level_seen;
    level_seen = 0;
    LogCapture log;
    RTILog_setLogLevel = [](int level) { level_seen = level; };
    // An entry needs its bit in both masks. Here the data submodule is switched off, so the
    // message is dropped.
    DDSLog_g_submoduleMask = DDS_SUBMODULE_MASK_ALL & ~DDS_SUBMODULE_MASK_DATA;
    AccidentDataReader::narrow(nullptr);
    DDSLog_g_submoduleMask = DDS_SUBMODULE_MASK_DATA;
    // Now the submodule is on, but just warnings pass, and narrow reports an exception, so it is
    // dropped again.
    DDSLog_g_instrumentationMask = RTI_LOG_BIT_WARN;
    AccidentDataReader::narrow(nullptr);
    EXPECT_TRUE(log.entries().empty());
    // The level hook must stay silent too: it is called for messages that pass the gate, not for
    // dropped ones.
    EXPECT_EQ(level_seen, 0);
    DDSLog_g_instrumentationMask = RTI_LOG_BIT_EXCEPTION;
    // With both bits set the same call gives one entry, and the hook sees level 1.
    AccidentDataReader::narrow(nullptr);
    EXPECT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(level_seen, 1);
    // The hook is global, so it is cleared to keep later tests from calling this lambda.
    RTILog_setLogLevel = nullptr;
}

TEST_F(TypedReader, DestroyOfNullIsOk)
{
    // No start is needed: destroyI is static and accepts null as nothing to do.
    EXPECT_EQ(AccidentDataReader::destroyI(nullptr), DDS_RETCODE_OK);
}

} // namespace
} // namespace vt::test
