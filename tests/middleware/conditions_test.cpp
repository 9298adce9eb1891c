// Read conditions and status conditions of the layer's entities, the
// handles of matched endpoints, and a read without a length limit.
// Domains 40-48 (tests/DOMAINS.md).
#include <algorithm>
#include <functional>
#include <type_traits>

#include "dds_test_support.h"
#include "raw_endpoints.h"

namespace vt::test {
namespace {

using namespace std::chrono_literals;

// The stop numbers of what one read or take delivered.
std::vector<DDS_Long> stops(const AccidentSeq &data, const DDS_SampleInfoSeq &infos)
{
    // Entries without valid data are skipped, so the result can be shorter than the sequence.
    std::vector<DDS_Long> out;
    for (DDS_Long i = 0; i < data.length(); ++i)
        if (infos[i].valid_data) out.push_back(data[i].stopNumber);
    return out;
}

// A writer and a reader of one participant, with samples of stops 0 to 4
// waiting in the reader.
class WaitingSamples : public LoopbackTest {
protected:
    // Tests that write more start at this number, which keeps the stop numbers unique and
    // consecutive.
    static constexpr int kWaiting = 5;

    // Can be called again in a loop: the assignment to p destroys the previous participant before
    // the new one is asked for its writer and reader. A failed ASSERT returns from this function
    // only, so callers have to test HasFatalFailure() before they use the pointers.
    void open(int domain)
    {
        p = std::make_unique<AccidentParticipant>(domain);
        writer = p->writer();
        reader = p->reader();
        ASSERT_TRUE(writer && reader && wait_matched(writer, 1));
        write(0, kWaiting);
    }
    // Writes the stops from `from` up to but not including `to`, so write(5, 6) sends stop 5
    // alone. The final wait lets the test go on only once the matched reliable readers have
    // acknowledged the samples.
    void write(int from, int to)
    {
        SamplePtr sample = make_sample("t", "r", "v", 0);
        for (int i = from; i < to; ++i) {
            sample->stopNumber = i;
            ASSERT_EQ(writer->write(*sample, DDS_HANDLE_NIL), DDS_RETCODE_OK);
        }
        ASSERT_EQ(writer->wait_for_acknowledgments(DDS_Duration_t{20, 0}), DDS_RETCODE_OK);
    }
    // Reads the first n samples on loan (they become read ones); returns
    // their instance handle.
    DDS_InstanceHandle_t read_first(DDS_Long n)
    {
        AccidentSeq data;
        DDS_SampleInfoSeq infos;
        EXPECT_EQ(reader->read(data, infos, n, DDS_ANY_SAMPLE_STATE, DDS_ANY_VIEW_STATE, DDS_ANY_INSTANCE_STATE),
                  DDS_RETCODE_OK);
        // Copied out while the loan lasts, since the infos may not be used after return_loan.
        const DDS_InstanceHandle_t handle = infos.length() > 0 ? infos[0].instance_handle : DDS_HANDLE_NIL;
        EXPECT_EQ(reader->return_loan(data, infos), DDS_RETCODE_OK);
        return handle;
    }
    std::vector<DDS_Long> take_rest()
    {
        // Empties the reader, so a test calls this last or writes new samples afterwards.
        std::vector<Received> rest;
        take_all(reader, rest);
        std::vector<DDS_Long> out;
        for (const Received &r : rest) out.push_back(r.stop);
        return out;
    }

    std::unique_ptr<AccidentParticipant> p;
    AccidentDataWriter *writer = nullptr;
    AccidentDataReader *reader = nullptr;
};

using Conditions = WaitingSamples;

// One use of a condition on the five waiting samples, of which the first
// `read_before` were read before.
struct ConditionCase {
    const char *what;
    // Passed to read_first as its limit. With 0 that call is skipped and the operation is given
    // the nil handle.
    int read_before;
    // The one mask that varies between the cases; the view and instance masks accept any state.
    DDS_SampleStateMask sample_states;
    // The operation, given the reader, the sequences, the condition and the
    // instance handle of the samples.
    std::function<DDS_ReturnCode_t(AccidentDataReader *, AccidentSeq &, DDS_SampleInfoSeq &, DDSReadCondition *,
                                   const DDS_InstanceHandle_t &)>
        op;
    // True gives the operation sequences with room of their own, to be filled by copy; false gives
    // empty ones, to be filled on loan.
    bool by_copy;
    bool triggered;   // the condition's trigger value before the operation
    // When this is not OK, nothing may be delivered and all five samples have to stay in the
    // reader.
    DDS_ReturnCode_t rc;
    std::vector<DDS_Long> delivered;
    std::vector<DDS_Long> left;   // what a plain take finds afterwards
};

// Each case starts from five fresh samples, marks the first few as read, creates the condition,
// runs one operation and then takes what is left. The two lists together tell a read from a take:
// a read leaves all five samples, a take removes just the ones it delivered.
TEST_F(Conditions, EachFormDeliversExactlyTheSamplesOfTheConditionsMasks)
{
    using Seq = AccidentSeq;
    using Infos = DDS_SampleInfoSeq;
    using Handle = DDS_InstanceHandle_t;
    const std::vector<DDS_Long> all = {0, 1, 2, 3, 4};
    const std::vector<ConditionCase> cases = {
        {"read, not-read ones", 2, DDS_NOT_READ_SAMPLE_STATE,
         [](AccidentDataReader *r, Seq &d, Infos &i, DDSReadCondition *c, const Handle &) {
             // Stops 0 and 1 were read beforehand, so the mask leaves 2, 3 and 4. Being a read, it
             // removes none of them.
             return r->read_w_condition(d, i, DDS_LENGTH_UNLIMITED, c);
         },
         false, true, DDS_RETCODE_OK, {2, 3, 4}, all},
        {"read, read ones", 2, DDS_READ_SAMPLE_STATE,
         [](AccidentDataReader *r, Seq &d, Infos &i, DDSReadCondition *c, const Handle &) {
             // The same starting point with the opposite mask picks the other two samples.
             return r->read_w_condition(d, i, DDS_LENGTH_UNLIMITED, c);
         },
         false, true, DDS_RETCODE_OK, {0, 1}, all},
        {"read ones when none was read", 0, DDS_READ_SAMPLE_STATE,
         [](AccidentDataReader *r, Seq &d, Infos &i, DDSReadCondition *c, const Handle &) {
             // A mask that fits no sample gives NO_DATA rather than OK with an empty sequence, and
             // it is the one case whose condition is not triggered.
             return r->read_w_condition(d, i, DDS_LENGTH_UNLIMITED, c);
         },
         false, false, DDS_RETCODE_NO_DATA, {}, all},
        {"read by copy, at most 2", 0, DDS_ANY_SAMPLE_STATE,
         [](AccidentDataReader *r, Seq &d, Infos &i, DDSReadCondition *c, const Handle &) {
             // The sequences have room for 8 and five samples match, so it is the limit of 2 that
             // ends the result after stop 1.
             return r->read_w_condition(d, i, 2, c);
         },
         true, true, DDS_RETCODE_OK, {0, 1}, all},
        {"take, not-read ones", 2, DDS_NOT_READ_SAMPLE_STATE,
         [](AccidentDataReader *r, Seq &d, Infos &i, DDSReadCondition *c, const Handle &) {
             // The two samples read before do not match the mask, so they survive the take.
             return r->take_w_condition(d, i, DDS_LENGTH_UNLIMITED, c);
         },
         false, true, DDS_RETCODE_OK, {2, 3, 4}, {0, 1}},
        {"take by copy", 0, DDS_ANY_SAMPLE_STATE,
         [](AccidentDataReader *r, Seq &d, Infos &i, DDSReadCondition *c, const Handle &) {
             // Without a limit the room of 8 would be the bound, and the five samples fit.
             return r->take_w_condition(d, i, DDS_LENGTH_UNLIMITED, c);
         },
         true, true, DDS_RETCODE_OK, all, {}},
        {"next instance after nil", 1, DDS_NOT_READ_SAMPLE_STATE,
         [](AccidentDataReader *r, Seq &d, Infos &i, DDSReadCondition *c, const Handle &) {
             // Here the nil handle is a starting point, meaning the first instance there is, and
             // not the name of an instance. Only stop 0 was read before, so four samples match.
             return r->read_next_instance_w_condition(d, i, DDS_LENGTH_UNLIMITED, DDS_HANDLE_NIL, c);
         },
         false, true, DDS_RETCODE_OK, {1, 2, 3, 4}, all},
        {"take next instance after nil, by copy", 1, DDS_ANY_SAMPLE_STATE,
         [](AccidentDataReader *r, Seq &d, Infos &i, DDSReadCondition *c, const Handle &) {
             // This mask accepts read samples too, so stop 0 goes with the rest and nothing is
             // left.
             return r->take_next_instance_w_condition(d, i, DDS_LENGTH_UNLIMITED, DDS_HANDLE_NIL, c);
         },
         true, true, DDS_RETCODE_OK, all, {}},
        // The one instance of a keyless type has the nil handle, which the
        // instance forms refuse, as the plain instance form does.
        {"instance of the handle in the infos", 3, DDS_NOT_READ_SAMPLE_STATE,
         [](AccidentDataReader *r, Seq &d, Infos &i, DDSReadCondition *c, const Handle &h) {
             EXPECT_EQ(h, DDS_HANDLE_NIL);
             // The plain form is called first with the same handle and sequences, so that the form
             // with a condition is held to the same answer.
             EXPECT_EQ(r->read_instance(d, i, DDS_LENGTH_UNLIMITED, h, DDS_NOT_READ_SAMPLE_STATE,
                                        DDS_ANY_VIEW_STATE, DDS_ANY_INSTANCE_STATE),
                       DDS_RETCODE_BAD_PARAMETER);
             return r->read_instance_w_condition(d, i, DDS_LENGTH_UNLIMITED, h, c);
         },
         false, true, DDS_RETCODE_BAD_PARAMETER, {}, all},
        {"take instance of the handle in the infos", 1, DDS_ANY_SAMPLE_STATE,
         [](AccidentDataReader *r, Seq &d, Infos &i, DDSReadCondition *c, const Handle &h) {
             // The handle is refused before the limit of 3 can matter, so all five samples remain.
             return r->take_instance_w_condition(d, i, 3, h, c);
         },
         true, true, DDS_RETCODE_BAD_PARAMETER, {}, all},
    };
    const int domain = 40;
    for (const ConditionCase &c : cases) {
        SCOPED_TRACE(c.what);
        open(domain);
        // Without this return a failed open() would let the loop go on with null pointers.
        if (HasFatalFailure()) return;
        const DDS_InstanceHandle_t handle = c.read_before > 0 ? read_first(c.read_before) : DDS_HANDLE_NIL;
        // Created after the first samples were read, so the trigger value below already reflects
        // their read state.
        DDSReadCondition *condition =
            reader->create_readcondition(c.sample_states, DDS_ANY_VIEW_STATE, DDS_ANY_INSTANCE_STATE);
        ASSERT_NE(condition, nullptr);
        EXPECT_EQ(condition->get_datareader(), reader);
        EXPECT_EQ(condition->get_sample_state_mask(), c.sample_states);
        EXPECT_EQ(condition->get_trigger_value() != 0, c.triggered);

        // Room for 8 exceeds the five waiting samples, so the capacity never shortens a result. An
        // empty sequence asks for a loan instead.
        AccidentSeq data(c.by_copy ? 8 : 0);
        DDS_SampleInfoSeq infos(c.by_copy ? 8 : 0);
        EXPECT_EQ(c.op(reader, data, infos, condition, handle), c.rc);
        EXPECT_EQ(stops(data, infos), c.delivered);
        // Only a successful loan takes ownership away from the sequence. After a copy, or a call
        // that delivered nothing, it still owns its memory.
        EXPECT_EQ(data.has_ownership(), c.by_copy || c.rc != DDS_RETCODE_OK);
        // Called for copies and refused operations as well, where nothing was lent, and expected
        // to succeed there too.
        EXPECT_EQ(reader->return_loan(data, infos), DDS_RETCODE_OK);
        EXPECT_EQ(take_rest(), c.left);
        // The condition stays with the reader: the participant deletes it.
    }
}

TEST_F(Conditions, AConditionOfAnotherReaderOrNoneIsABadParameter)
{
    open(41);
    if (HasFatalFailure()) return;
    AccidentDataReader *other = p->reader();
    // The writer now has to see both readers, or stops 5 and 6 could be sent before the second one
    // has joined.
    ASSERT_TRUE(other && wait_matched(writer, 2));
    write(kWaiting, kWaiting + 2);   // stops 5 and 6 reach both readers
    if (HasFatalFailure()) return;
    DDSReadCondition *foreign = other->create_readcondition(DDS_ANY_SAMPLE_STATE, DDS_ANY_VIEW_STATE,
                                                            DDS_ANY_INSTANCE_STATE);
    ASSERT_NE(foreign, nullptr);
    LogCapture log;
    // The cast gives both entries one type, which the braced list needs.
    for (DDSReadCondition *bad : {foreign, (DDSReadCondition *)nullptr}) {
        AccidentSeq data;
        DDS_SampleInfoSeq infos;
        EXPECT_EQ(reader->read_w_condition(data, infos, DDS_LENGTH_UNLIMITED, bad), DDS_RETCODE_BAD_PARAMETER);
        EXPECT_EQ(reader->take_instance_w_condition(data, infos, DDS_LENGTH_UNLIMITED, DDS_HANDLE_NIL, bad),
                  DDS_RETCODE_BAD_PARAMETER);
        EXPECT_EQ(reader->take_next_instance_w_condition(data, infos, DDS_LENGTH_UNLIMITED, DDS_HANDLE_NIL, bad),
                  DDS_RETCODE_BAD_PARAMETER);
        EXPECT_EQ(reader->delete_readcondition(bad), DDS_RETCODE_BAD_PARAMETER);
        // None of the four refused calls may have put anything into the sequences.
        EXPECT_EQ(data.length(), 0);
    }
    EXPECT_TRUE(log.contains_text("condition of another reader"));
    // Nothing was taken, and the other reader's condition still works.
    AccidentSeq data;
    DDS_SampleInfoSeq infos;
    EXPECT_EQ(other->take_w_condition(data, infos, DDS_LENGTH_UNLIMITED, foreign), DDS_RETCODE_OK);
    // The second reader joined after stops 0 to 4 were written, so it holds just the later two.
    EXPECT_EQ(stops(data, infos), (std::vector<DDS_Long>{5, 6}));
    EXPECT_EQ(other->return_loan(data, infos), DDS_RETCODE_OK);
    // The five first samples and the two later ones are all still there, so the refused takes
    // removed nothing.
    EXPECT_EQ(take_rest().size(), 7u);
}

TEST_F(Conditions, AReaderGoesOnlyOnceItsConditionsAreGone)
{
    open(42);
    if (HasFatalFailure()) return;
    // One condition is made from a parameter struct and one from separate arguments; the masks
    // read back below have to match either way.
    DDS_ReadConditionParams params{DDS_NOT_READ_SAMPLE_STATE, DDS_ANY_VIEW_STATE, DDS_ANY_INSTANCE_STATE};
    DDSReadCondition *one = reader->create_readcondition_w_params(params);
    DDSReadCondition *two = reader->create_readcondition(DDS_READ_SAMPLE_STATE, DDS_NEW_VIEW_STATE,
                                                         DDS_ALIVE_INSTANCE_STATE);
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->get_view_state_mask(), DDS_ANY_VIEW_STATE);
    EXPECT_EQ(two->get_view_state_mask(), (DDS_ViewStateMask)DDS_NEW_VIEW_STATE);
    EXPECT_EQ(two->get_instance_state_mask(), (DDS_InstanceStateMask)DDS_ALIVE_INSTANCE_STATE);

    // Two conditions exist, so the subscriber refuses to delete the reader. The reader stays
    // usable, as the calls after it show.
    EXPECT_EQ(p->subscriber->delete_datareader(reader), DDS_RETCODE_PRECONDITION_NOT_MET);
    EXPECT_EQ(reader->delete_readcondition(one), DDS_RETCODE_OK);
    EXPECT_EQ(reader->delete_readcondition(one), DDS_RETCODE_BAD_PARAMETER);   // gone already
    // One condition is gone but the second still holds the reader.
    EXPECT_EQ(p->subscriber->delete_datareader(reader), DDS_RETCODE_PRECONDITION_NOT_MET);
    // A further condition, so that delete_contained_entities has more than one to remove.
    ASSERT_NE(reader->create_readcondition(DDS_ANY_SAMPLE_STATE, DDS_ANY_VIEW_STATE, DDS_ANY_INSTANCE_STATE),
              nullptr);
    EXPECT_EQ(reader->delete_contained_entities(), DDS_RETCODE_OK);
    EXPECT_EQ(reader->delete_contained_entities(), DDS_RETCODE_OK);   // nothing left
    // Succeeds only now that no condition is left.
    EXPECT_EQ(p->subscriber->delete_datareader(reader), DDS_RETCODE_OK);
}

TEST_F(Conditions, RefusedPayloadsBetweenGoodOnesAreDroppedAndCountedOnce)
{
    AccidentParticipant receiving(43);
    // The raw writer sends bytes as they are given, which lets a payload reach the reader that its
    // decoder refuses.
    vt::raw::RawWriter raw(43, kTopic, "Accident");
    AccidentDataReader *r = receiving.reader();
    ASSERT_TRUE(r && raw.ok() && raw.wait_for_readers(1, 10s));
    vt::raw::Bytes bad = example_bytes();
    // The length is little-endian, so these two bytes give 0x2C + 0x01 * 256 = 44 + 256 = 300.
    bad[24] = 0x2C;   // vehicle's length 300: over the bound
    bad[25] = 0x01;
    LogCapture log;
    // The bad payloads sit between good ones, so the test also shows that a refusal does not hold
    // up the sample behind it.
    ASSERT_TRUE(raw.write(example_bytes(1)) && raw.write(bad) && raw.write(example_bytes(2)) && raw.write(bad) &&
                raw.write(example_bytes(3)));
    // Covers all five payloads, so the refused ones have to be acknowledged as well.
    ASSERT_TRUE(raw.wait_for_acknowledgments(10s));

    DDSReadCondition *unread = r->create_readcondition(DDS_NOT_READ_SAMPLE_STATE, DDS_ANY_VIEW_STATE,
                                                       DDS_ANY_INSTANCE_STATE);
    DDSReadCondition *any = r->create_readcondition(DDS_ANY_SAMPLE_STATE, DDS_ANY_VIEW_STATE,
                                                    DDS_ANY_INSTANCE_STATE);
    ASSERT_TRUE(unread && any);
    AccidentSeq data;
    DDS_SampleInfoSeq infos;
    ASSERT_EQ(r->read_w_condition(data, infos, DDS_LENGTH_UNLIMITED, unread), DDS_RETCODE_OK);
    EXPECT_EQ(stops(data, infos), (std::vector<DDS_Long>{1, 2, 3}));
    EXPECT_EQ(r->return_loan(data, infos), DDS_RETCODE_OK);
    // The read before marked all three samples as read, so the condition for unread ones finds
    // nothing, although the samples are still there.
    EXPECT_EQ(r->read_w_condition(data, infos, DDS_LENGTH_UNLIMITED, unread), DDS_RETCODE_NO_DATA);
    // Eight places of its own make this take a copy, so no loan has to be returned.
    AccidentSeq copies(8);
    DDS_SampleInfoSeq copy_infos(8);
    ASSERT_EQ(r->take_w_condition(copies, copy_infos, DDS_LENGTH_UNLIMITED, any), DDS_RETCODE_OK);
    EXPECT_EQ(stops(copies, copy_infos), (std::vector<DDS_Long>{1, 2, 3}));

    DDS_SampleRejectedStatus status{};
    ASSERT_EQ(r->get_sample_rejected_status(status), DDS_RETCODE_OK);
    // Two bad payloads count as two, although three read and take calls have gone over the queue
    // since they arrived.
    EXPECT_EQ(status.total_count, 2);
    EXPECT_EQ(status.last_reason, DDS_REJECTED_BY_DECODE_FAILURE);
    EXPECT_TRUE(log.contains_text("refused a payload"));
}

// ------------------------------------------------------ status conditions

TEST_F(Conditions, EveryEntityHasOneStatusConditionWithEveryStatusEnabled)
{
    open(44);
    if (HasFatalFailure()) return;
    // Held as base pointers, so that one loop covers the six kinds of entity.
    const std::vector<std::pair<const char *, DDSEntity *>> entities = {
        {"participant", p->participant}, {"publisher", p->publisher}, {"subscriber", p->subscriber},
        {"topic", p->topic},             {"writer", writer},          {"reader", reader}};
    for (const auto &e : entities) {
        SCOPED_TRACE(e.first);
        DDSStatusCondition *condition = e.second->get_statuscondition();
        ASSERT_NE(condition, nullptr);
        // A second call has to return the same object, not a new condition, since its enabled
        // statuses are kept in it.
        EXPECT_EQ(e.second->get_statuscondition(), condition);
        EXPECT_EQ(condition->get_entity(), e.second);
        EXPECT_EQ(condition->get_enabled_statuses(), DDS_STATUS_MASK_ALL);
    }
}

TEST_F(Conditions, AReadersStatusConditionFollowsItsEnabledStatuses)
{
    open(45);
    if (HasFatalFailure()) return;
    DDSStatusCondition *condition = reader->get_statuscondition();
    // Serves as a comparison: this condition looks at the waiting samples alone and is not
    // affected by the enabled statuses.
    DDSReadCondition *any = reader->create_readcondition(DDS_ANY_SAMPLE_STATE, DDS_ANY_VIEW_STATE,
                                                         DDS_ANY_INSTANCE_STATE);
    ASSERT_TRUE(condition && any);
    // Narrowed first, because the match made in open() is also an unread change and would keep the
    // condition triggered after the samples are taken.
    ASSERT_EQ(condition->set_enabled_statuses(DDS_DATA_AVAILABLE_STATUS), DDS_RETCODE_OK);
    EXPECT_EQ(condition->get_enabled_statuses(), (DDS_StatusMask)DDS_DATA_AVAILABLE_STATUS);
    EXPECT_TRUE(condition->get_trigger_value());   // five samples waiting
    EXPECT_TRUE(any->get_trigger_value());
    // Taking the samples clears both triggers, as no data is available any more.
    take_rest();
    EXPECT_FALSE(condition->get_trigger_value());
    EXPECT_FALSE(any->get_trigger_value());

    write(5, 6);
    if (HasFatalFailure()) return;
    // Polled rather than tested once, so the test does not depend on the trigger being set the
    // moment the write is acknowledged.
    EXPECT_TRUE(wait_until([&] { return condition->get_trigger_value() != 0; }));
    EXPECT_TRUE(any->get_trigger_value());
    // Only enabled statuses count: with none, data waiting does not
    // trigger it; the unread match does once that status is enabled.
    ASSERT_EQ(condition->set_enabled_statuses(DDS_STATUS_MASK_NONE), DDS_RETCODE_OK);
    // Stop 5 is still waiting here, so it is the empty mask alone that turns the trigger off.
    EXPECT_FALSE(condition->get_trigger_value());
    ASSERT_EQ(condition->set_enabled_statuses(DDS_SUBSCRIPTION_MATCHED_STATUS), DDS_RETCODE_OK);
    EXPECT_TRUE(condition->get_trigger_value());
    DDS_SubscriptionMatchedStatus matched{};
    // Fetching the status marks its change as seen, which is what clears the trigger in the next
    // line.
    ASSERT_EQ(reader->get_subscription_matched_status(matched), DDS_RETCODE_OK);
    EXPECT_FALSE(condition->get_trigger_value());
    ASSERT_EQ(condition->set_enabled_statuses(DDS_DATA_AVAILABLE_STATUS), DDS_RETCODE_OK);
    // No new sample has arrived: enabling the status again is enough, because stop 5 has been
    // waiting all along.
    EXPECT_TRUE(condition->get_trigger_value());
    EXPECT_EQ(take_rest(), (std::vector<DDS_Long>{5}));
    EXPECT_FALSE(condition->get_trigger_value());
}

// -------------------------------------------------------- matched handles

template <class Endpoint>
std::vector<DDS_InstanceHandle_t> matched(Endpoint *endpoint)
{
    DDS_InstanceHandleSeq handles;
    DDS_ReturnCode_t rc;
    // Writers and readers have differently named calls, so the choice is made at compile time and
    // the branch for the other kind is never instantiated.
    if constexpr (std::is_base_of_v<DDSDataWriter, Endpoint>)
        rc = endpoint->get_matched_subscriptions(handles);
    else
        rc = endpoint->get_matched_publications(handles);
    EXPECT_EQ(rc, DDS_RETCODE_OK);
    std::vector<DDS_InstanceHandle_t> out;
    for (DDS_Long i = 0; i < handles.length(); ++i) out.push_back(handles[i]);
    return out;
}

// Waits until the endpoint's list holds the handles of exactly these remotes, in any order. It
// polls because discovery of new and deleted endpoints takes time.
template <class Endpoint>
bool has_matched(Endpoint *endpoint, std::vector<DDSEntity *> remotes)
{
    return wait_until([&] {
        const std::vector<DDS_InstanceHandle_t> now = matched(endpoint);
        // The size test rejects a list that still holds a deleted endpoint, which the search below
        // would not notice.
        if (now.size() != remotes.size()) return false;
        for (DDSEntity *remote : remotes)
            if (std::find(now.begin(), now.end(), remote->get_instance_handle()) == now.end()) return false;
        return true;
    });
}

class MatchedHandles : public LoopbackTest {};

TEST_F(MatchedHandles, AWriterListsEachRemoteReaderWhileItIsThere)
{
    // The readers belong to participants other than the writer's, so each match has to come
    // through discovery between participants.
    AccidentParticipant home(46), first(46), second(46);
    AccidentDataWriter *writer = home.writer();
    ASSERT_NE(writer, nullptr);
    EXPECT_TRUE(matched(writer).empty());
    AccidentDataReader *a = first.reader();
    ASSERT_TRUE(a && has_matched(writer, {a}));
    AccidentDataReader *b = second.reader();
    ASSERT_TRUE(b && has_matched(writer, {a, b}));
    ASSERT_EQ(first.subscriber->delete_datareader(a), DDS_RETCODE_OK);
    // The list has to shrink as well: after a is deleted, b alone remains.
    EXPECT_TRUE(has_matched(writer, {b}));
    DDS_PublicationMatchedStatus status{};
    ASSERT_EQ(writer->get_publication_matched_status(status), DDS_RETCODE_OK);
    // The count in the status has to agree with the list: two matches less one leave 1.
    EXPECT_EQ(status.current_count, 1);
}

TEST_F(MatchedHandles, AReaderListsEachRemoteWriterWhileItIsThere)
{
    // The same course as for the writer, with the roles exchanged and the list followed down to
    // empty.
    AccidentParticipant home(47), first(47), second(47);
    AccidentDataReader *reader = home.reader();
    ASSERT_NE(reader, nullptr);
    EXPECT_TRUE(matched(reader).empty());
    AccidentDataWriter *a = first.writer();
    ASSERT_TRUE(a && has_matched(reader, {a}));
    AccidentDataWriter *b = second.writer();
    ASSERT_TRUE(b && has_matched(reader, {a, b}));
    // A status read in between does not lose a change.
    DDS_SubscriptionMatchedStatus status{};
    ASSERT_EQ(reader->get_subscription_matched_status(status), DDS_RETCODE_OK);
    ASSERT_EQ(second.publisher->delete_datawriter(b), DDS_RETCODE_OK);
    EXPECT_TRUE(has_matched(reader, {a}));
    ASSERT_EQ(first.publisher->delete_datawriter(a), DDS_RETCODE_OK);
    // With no remotes given, only an empty list satisfies the wait.
    EXPECT_TRUE(has_matched(reader, {}));
}

// ------------------------------------------------- reads without a limit

using UnlimitedRead = WaitingSamples;

TEST_F(UnlimitedRead, DeliversEveryWaitingSampleOnLoanThenByCopy)
{
    const int total = 5000;
    open(48);
    if (HasFatalFailure()) return;
    // The reader already holds stops 0 to 4, so this adds 4995 samples to reach 5000.
    write(kWaiting, total);
    if (HasFatalFailure()) return;
    std::vector<DDS_Long> want(total);
    for (int i = 0; i < total; ++i) want[i] = i;

    AccidentSeq data;
    DDS_SampleInfoSeq infos;
    ASSERT_EQ(reader->read(data, infos, DDS_LENGTH_UNLIMITED, DDS_ANY_SAMPLE_STATE, DDS_ANY_VIEW_STATE,
                           DDS_ANY_INSTANCE_STATE),
              DDS_RETCODE_OK);
    // Comparing whole lists checks the order as well as the number: stops 0 to 4999, none missing
    // or repeated.
    EXPECT_EQ(stops(data, infos), want);
    // Returning the loan does not remove the samples; they stay in the reader, now marked as read.
    ASSERT_EQ(reader->return_loan(data, infos), DDS_RETCODE_OK);

    // All of them read now: a second read still gets all, by copy.
    AccidentSeq copies(total);
    // Room for exactly 5000, since in a copying read without a limit the capacity of the sequences
    // is the bound.
    DDS_SampleInfoSeq copy_infos(total);
    ASSERT_EQ(reader->read(copies, copy_infos, DDS_LENGTH_UNLIMITED, DDS_ANY_SAMPLE_STATE, DDS_ANY_VIEW_STATE,
                           DDS_ANY_INSTANCE_STATE),
              DDS_RETCODE_OK);
    EXPECT_EQ(stops(copies, copy_infos), want);
    // The last sample is the telling one: it shows that the first read marked samples right up to
    // the end.
    EXPECT_EQ(copy_infos[total - 1].sample_state, (DDS_SampleStateKind)DDS_READ_SAMPLE_STATE);
    // Neither of the two reads removed anything, so the final take still finds all 5000.
    EXPECT_EQ(take_rest().size(), (std::size_t)total);
}

} // namespace
} // namespace vt::test
