// The sequence's state: its layout, the initial state, the lazy
// initialisation of storage that was never initialised, the log contexts of
// every operation, and the other instances of the same template.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>

#include "AccidentSeq.h"
#include "builtin_sequences.h"
#include "log_capture.h"
#include "records.h"
#include "sample_info.h"

namespace {

// The free operations work on any storage of this layout.
static_assert(std::is_standard_layout<AccidentSeq>::value, "plain layout");
static_assert(!std::is_polymorphic<AccidentSeq>::value, "nothing virtual");
// These offsets assume 8-byte pointers. A field that is moved or widened breaks the build here
// instead of silently shifting what raw storage is read as.
static_assert(offsetof(AccidentSeq, _owned) == 0, "field order");
static_assert(offsetof(AccidentSeq, _contiguous_buffer) == 8, "field order");
static_assert(offsetof(AccidentSeq, _discontiguous_buffer) == 16, "field order");
static_assert(offsetof(AccidentSeq, _maximum) == 24, "field order");
static_assert(offsetof(AccidentSeq, _length) == 28, "field order");
static_assert(offsetof(AccidentSeq, _sequence_init) == 32, "field order");
static_assert(offsetof(AccidentSeq, _read_token1) == 40, "field order");
static_assert(offsetof(AccidentSeq, _read_token2) == 48, "field order");
static_assert(offsetof(AccidentSeq, _elementAllocParams) == 56, "field order");
// The allocation parameters take three bytes, 56 to 58, one for each of their three flags; the
// release parameters follow at 59 with no gap.
static_assert(offsetof(AccidentSeq, _elementDeallocParams) == 59, "field order");
static_assert(offsetof(AccidentSeq, _absolute_maximum) == 64, "field order");

// Checks a sequence against the state that construction and lazy initialisation both leave.
// Passing false for owned serves the loans of zero records, which change the ownership but leave
// the other checked fields at their initial values; the buffers are then not compared.
void expect_initial(const AccidentSeq &s, bool owned = true)
{
    EXPECT_EQ(s._owned, owned ? 1 : 0);
    EXPECT_EQ(s._maximum, 0u);
    EXPECT_EQ(s._length, 0u);
    EXPECT_EQ(s._sequence_init, 0x7344);
    // The default limit is the largest signed 32-bit value, so no positive 32-bit maximum can
    // exceed it.
    EXPECT_EQ(s._absolute_maximum, 2147483647u);
    EXPECT_EQ(s._elementAllocParams.allocate_pointers, 1);
    EXPECT_EQ(s._elementAllocParams.allocate_optional_members, 0);
    EXPECT_EQ(s._elementAllocParams.allocate_memory, 1);
    EXPECT_EQ(s._elementDeallocParams.delete_pointers, 1);
    EXPECT_EQ(s._elementDeallocParams.delete_optional_members, 1);
    if (owned) {
        EXPECT_EQ(s._contiguous_buffer, nullptr);
        EXPECT_EQ(s._discontiguous_buffer, nullptr);
    }
}

// Storage that was never initialised: every field holds a pattern that would
// crash any use of it as a pointer and any release of it.
struct Garbage {
    // The alignment makes the cast to an AccidentSeq pointer usable; a plain byte array could
    // start at an address unfit for its pointer fields.
    alignas(AccidentSeq) unsigned char bytes[sizeof(AccidentSeq)];
    // Every byte is 0xA5, so the marker field cannot equal 0x7344 and the storage counts as
    // uninitialised.
    Garbage() { std::memset(bytes, 0xA5, sizeof bytes); }
    // No constructor or destructor of AccidentSeq runs on this storage. An operation tried on it
    // must not leave an allocated buffer behind, as nothing would release it.
    AccidentSeq *seq() { return reinterpret_cast<AccidentSeq *>(bytes); }
};

TEST(SequenceState, ConstructionGivesAnOwnedMarkedSequence)
{
    AccidentSeq empty(0);
    expect_initial(empty);
    EXPECT_TRUE(empty.has_ownership());

    AccidentSeq three(3);
    // The argument sets the capacity, not the length. All three records already exist with empty
    // strings, but the length must be raised before they count as elements.
    EXPECT_EQ(three.maximum(), 3);
    EXPECT_EQ(three.length(), 0);
    ASSERT_NE(three.get_contiguous_buffer(), nullptr);
    for (int i = 0; i < 3; ++i) {
        const Accident &r = three.get_contiguous_buffer()[i];
        ASSERT_NE(r.route, nullptr);
        EXPECT_STREQ(r.route, "");
        EXPECT_EQ(r.stopNumber, 0);
    }
}

TEST(SequenceState, EveryCheckingOperationInitialisesUnmarkedStorage)
{
    AccidentSeq empty;
    struct Row {
        const char *name;
        std::function<void(AccidentSeq *)> op;
        bool owned_after;
    };
    // The rows ask for sizes of zero or for the default limit, so each result follows from the
    // initial state. Index 0 is already out of range and gives a null route or a null reference,
    // and unloan fails because a freshly initialised sequence is not lent.
    const Row rows[] = {
        {"get_maximum", [](AccidentSeq *s) { EXPECT_EQ(AccidentSeq_get_maximum(s), 0); }, true},
        {"get_length", [](AccidentSeq *s) { EXPECT_EQ(AccidentSeq_get_length(s), 0); }, true},
        {"has_ownership", [](AccidentSeq *s) { EXPECT_TRUE(AccidentSeq_has_ownership(s)); }, true},
        {"set_maximum", [](AccidentSeq *s) { EXPECT_TRUE(AccidentSeq_set_maximum(s, 0)); }, true},
        {"finalize", [](AccidentSeq *s) { EXPECT_TRUE(AccidentSeq_finalize(s)); }, true},
        {"set_length", [](AccidentSeq *s) { EXPECT_TRUE(AccidentSeq_set_length(s, 0)); }, true},
        {"ensure_length", [](AccidentSeq *s) { EXPECT_TRUE(AccidentSeq_ensure_length(s, 0, 0)); }, true},
        {"set_absolute_maximum",
         [](AccidentSeq *s) { EXPECT_TRUE(AccidentSeq_set_absolute_maximum(s, 2147483647)); }, true},
        {"get", [](AccidentSeq *s) { EXPECT_EQ(AccidentSeq_get(s, 0).route, nullptr); }, true},
        {"get_reference", [](AccidentSeq *s) { EXPECT_EQ(AccidentSeq_get_reference(s, 0), nullptr); }, true},
        {"get_contiguous_buffer",
         [](AccidentSeq *s) { EXPECT_EQ(AccidentSeq_get_contiguous_buffer(s), nullptr); }, true},
        {"get_discontiguous_bufferI",
         [](AccidentSeq *s) { EXPECT_EQ(AccidentSeq_get_discontiguous_bufferI(s), nullptr); }, true},
        {"copy_no_alloc", [&](AccidentSeq *s) { EXPECT_TRUE(AccidentSeq_copy_no_alloc(s, &empty)); }, true},
        {"copy", [&](AccidentSeq *s) { EXPECT_EQ(AccidentSeq_copy(s, &empty), s); }, true},
        {"from_array", [](AccidentSeq *s) { EXPECT_TRUE(AccidentSeq_from_array(s, nullptr, 0)); }, true},
        {"unloan", [](AccidentSeq *s) { EXPECT_FALSE(AccidentSeq_unloan(s)); }, true},
        {"loan_contiguous",
         [](AccidentSeq *s) { EXPECT_TRUE(AccidentSeq_loan_contiguous(s, nullptr, 0, 0)); }, false},
        {"loan_discontiguous",
         [](AccidentSeq *s) { EXPECT_TRUE(AccidentSeq_loan_discontiguous(s, nullptr, 0, 0)); }, false},
        {"get_read_tokenI",
         [](AccidentSeq *s) {
             // Both start as their own addresses, so reading null afterwards proves that the call
             // wrote them.
             void *a = &a, *b = &b;
             AccidentSeq_get_read_tokenI(s, &a, &b);
             EXPECT_EQ(a, nullptr);
             EXPECT_EQ(b, nullptr);
         },
         true},
        {"set_read_tokenI",
         [](AccidentSeq *s) {
             AccidentSeq_set_read_tokenI(s, nullptr, nullptr);
         },
         true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Some rows log a refusal, such as unloan; the capture takes these messages in and they
        // are not compared.
        LogCapture quiet;
        Garbage g;
        row.op(g.seq());
        expect_initial(*g.seq(), row.owned_after);
    }
}

TEST(SequenceState, CopyNoAllocICountsAnUnmarkedSourceAsEmptyAndLeavesIt)
{
    Garbage g;
    AccidentSeq dst(2);
    dst.length(2);
    // The source's length field holds the pattern, so the copy must test the marker before it
    // relies on that field. It then copies zero records: the destination drops from length 2 to 0
    // and keeps its maximum 2.
    EXPECT_TRUE(AccidentSeq_copy_no_allocI(&dst, g.seq()));
    EXPECT_EQ(dst.length(), 0);
    EXPECT_EQ(dst.maximum(), 2);
    // Unlike the operations of the previous test, this one may not initialise the sequence it
    // reads.
    EXPECT_NE(g.seq()->_sequence_init, 0x7344);
    // to_array reads its sequence only through copy_no_allocI.
    Records out(1, "keep");
    EXPECT_TRUE(AccidentSeq_to_array(g.seq(), out.data(), 1));
    EXPECT_EQ(route_of(out[0]), "keep0");
    EXPECT_NE(g.seq()->_sequence_init, 0x7344);
}

TEST(SequenceState, InitializeResetsWhateverTheFieldsHeld)
{
    Garbage g;
    // The buffer fields hold pattern values here, so initialize has to overwrite them and must not
    // release them first.
    EXPECT_TRUE(AccidentSeq_initialize(g.seq()));
    expect_initial(*g.seq());
}

// A missing sequence is reported as "self" under each operation's own
// context (a few operations report under another operation's name).
TEST(SequenceState, NullSequenceIsReportedUnderEachOperationsContext)
{
    AccidentSeq src;
    DDS_TypeAllocationParams_t ap = DDS_TYPE_ALLOCATION_PARAMS_DEFAULT;
    DDS_TypeDeallocationParams_t dp = DDS_TYPE_DEALLOCATION_PARAMS_DEFAULT;
    void *t1 = nullptr, *t2 = nullptr;
    struct Row {
        const char *context;
        // For functions without a result the lambda returns a constant true, so for them the log
        // entry is the whole check.
        std::function<bool()> op; // the failure result was given
    };
    // Code that matches on the context must know the shared names: finalize and
    // set_absolute_maximum appear as set_maximum, the getter of the deallocation parameters
    // appears as the setter, and the plain buffer getters appear as their counterparts ending in
    // I.
    const Row rows[] = {
        {"AccidentSeq_initialize", [] { return !AccidentSeq_initialize(nullptr); }},
        {"AccidentSeq_set_maximum", [] { return !AccidentSeq_finalize(nullptr); }},
        {"AccidentSeq_set_element_allocation_params",
         [&] { return !AccidentSeq_set_element_allocation_params(nullptr, &ap); }},
        {"AccidentSeq_get_element_allocation_params",
         [&] { AccidentSeq_get_element_allocation_params(nullptr, &ap); return true; }},
        {"AccidentSeq_set_element_deallocation_params",
         [&] { return !AccidentSeq_set_element_deallocation_params(nullptr, &dp); }},
        {"AccidentSeq_set_element_deallocation_params",
         [&] { AccidentSeq_get_element_deallocation_params(nullptr, &dp); return true; }},
        {"AccidentSeq_get_maximum", [] { return AccidentSeq_get_maximum(nullptr) == 0; }},
        {"AccidentSeq_set_maximum", [] { return !AccidentSeq_set_absolute_maximum(nullptr, 5); }},
        {"AccidentSeq_set_maximum", [] { return !AccidentSeq_set_maximum(nullptr, 5); }},
        {"AccidentSeq_get_length", [] { return AccidentSeq_get_length(nullptr) == 0; }},
        {"AccidentSeq_set_length", [] { return !AccidentSeq_set_length(nullptr, 0); }},
        {"AccidentSeq_has_ownership", [] { return !AccidentSeq_has_ownership(nullptr); }},
        {"AccidentSeq_get",
         [] {
             // The function returns a record by value and cannot return null, so a failed get is
             // recognised by a record with null strings and stopNumber 0.
             Accident a = AccidentSeq_get(nullptr, 0);
             return !a.timestamp && !a.route && !a.vehicle && a.stopNumber == 0;
         }},
        {"AccidentSeq_get_reference", [] { return !AccidentSeq_get_reference(nullptr, 0); }},
        {"AccidentSeq_get_contiguous_bufferI", [] { return !AccidentSeq_get_contiguous_bufferI(nullptr); }},
        {"AccidentSeq_get_contiguous_bufferI", [] { return !AccidentSeq_get_contiguous_buffer(nullptr); }},
        {"AccidentSeq_get_discontiguous_bufferI",
         [] { return !AccidentSeq_get_discontiguous_bufferI(nullptr); }},
        {"AccidentSeq_get_discontiguous_bufferI", [] { return !AccidentSeq_get_discontiguous_buffer(nullptr); }},
        {"AccidentSeq_copy_no_alloc", [&] { return !AccidentSeq_copy_no_alloc(nullptr, &src); }},
        {"AccidentSeq_copy", [&] { return !AccidentSeq_copy(nullptr, &src); }},
        {"AccidentSeq_loan_contiguous", [] { return !AccidentSeq_loan_contiguous(nullptr, nullptr, 0, 0); }},
        {"AccidentSeq_loan_discontiguous",
         [] { return !AccidentSeq_loan_discontiguous(nullptr, nullptr, 0, 0); }},
        {"AccidentSeq_unloan", [] { return !AccidentSeq_unloan(nullptr); }},
        {"AccidentSeq_get_read_tokenI", [&] { AccidentSeq_get_read_tokenI(nullptr, &t1, &t2); return true; }},
        {"AccidentSeq_set_read_tokenI", [] { AccidentSeq_set_read_tokenI(nullptr, nullptr, nullptr); return true; }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.context);
        LogCapture log;
        EXPECT_TRUE(row.op());
        // Exactly one message is required, so an operation that passes through others must not
        // report the same null twice. The ASSERT also keeps the index below within the list.
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(log.entries()[0], err(row.context, "ERROR: Bad parameter: self\n"));
    }

    // Here self is valid and the second argument is missing, so the message names that parameter.
    // All four calls share one capture and the entries must come in call order.
    LogCapture log;
    EXPECT_FALSE(AccidentSeq_copy(&src, nullptr));
    EXPECT_FALSE(AccidentSeq_copy_no_alloc(&src, nullptr));
    EXPECT_FALSE(AccidentSeq_set_element_allocation_params(&src, nullptr));
    AccidentSeq_get_element_deallocation_params(&src, nullptr);
    EXPECT_EQ(log.entries(), (std::vector<LogEntry>{
                                 err("AccidentSeq_copy", "ERROR: Bad parameter: src\n"),
                                 err("AccidentSeq_copy_no_alloc", "ERROR: Bad parameter: src\n"),
                                 err("AccidentSeq_set_element_allocation_params", "ERROR: Bad parameter: params\n"),
                                 err("AccidentSeq_set_element_deallocation_params", "ERROR: Bad parameter: params\n"),
                             }));
}

TEST(SequenceState, MessagesPassOnlyWithTheirLevelAndTheSequenceSubmoduleBit)
{
    LogCapture log(0x1);
    // Every submodule bit but the sequence's is set, and the level is enabled; the message is
    // still dropped.
    DDSLog_g_submoduleMask = ~0x1u;
    AccidentSeq_set_maximum(nullptr, 0);
    EXPECT_TRUE(log.entries().empty());
    DDSLog_g_submoduleMask = 0x1;
    // Now the submodule bit is right but only level 0x4 is enabled, while this message has level
    // 0x1.
    DDSLog_g_instrumentationMask = 0x4;
    AccidentSeq_set_maximum(nullptr, 0);
    EXPECT_TRUE(log.entries().empty());
    DDSLog_g_instrumentationMask = 0x1;
    AccidentSeq_set_maximum(nullptr, 0);
    EXPECT_EQ(log.entries(), (std::vector<LogEntry>{err("AccidentSeq_set_maximum", "ERROR: Bad parameter: self\n")}));
}

// A plain element type of a test's own, on the defaults of the traits.
struct Probe {
    int a;
    double b;
};

} // namespace

// A specialisation must stand in a namespace enclosing the template, so the unnamed namespace is
// closed for it and reopened after. It also has to come before the first use of
// DDSSequence<Probe>.
template <>
struct SequenceElementTraits<Probe> : SequenceElementDefaults<Probe> {
    // The name is the prefix of the log contexts: ProbeSeq gives ProbeSeq_unloan.
    static constexpr const char *name = "ProbeSeq";
};

namespace {

TEST(SequenceInstances, EachInstanceCarriesItsOwnNameInItsContexts)
{
    DDS_SampleInfoSeq infos;
    DDS_InstanceHandleSeq handles;
    DDS_StringSeq strings;
    DDSSequence<Probe> probes;
    LogCapture log;
    infos.maximum(-1);
    handles.maximum(-1);
    strings.length(-1);
    probes.unloan();
    EXPECT_EQ(log.entries(), (std::vector<LogEntry>{
                                 err("DDS_SampleInfoSeq_set_maximum", "!assert max size must be positive\n"),
                                 err("DDS_InstanceHandleSeq_set_maximum", "!assert max size must be positive\n"),
                                 err("DDS_StringSeq_set_length", "available space 2147483647 < -1\n"),
                                 err("ProbeSeq_unloan", "!assert buffer must be loaned\n"),
                             }));
}

TEST(SequenceInstances, PlainElementsAreValueInitialisedAndAssigned)
{
    DDSSequence<Probe> probes(2);
    probes.length(2);
    // A plain int would hold an indeterminate value without value initialisation, so the 0 has to
    // come from the sequence.
    EXPECT_EQ(probes[1].a, 0);
    probes[1] = Probe{7, 2.5};
    DDSSequence<Probe> copy(probes);
    EXPECT_EQ(copy.length(), 2);
    EXPECT_EQ(copy[1].a, 7);
    EXPECT_EQ(copy[1].b, 2.5);

    DDS_SampleInfoSeq infos(1);
    infos.length(1);
    EXPECT_EQ(infos[0].valid_data, 0);
    EXPECT_TRUE(infos[0].instance_handle == DDS_HANDLE_NIL);
}

TEST(SequenceInstances, SampleInfoSeqTakesAndReturnsAReadersLoan)
{
    DDS_SampleInfo lent[2] = {};
    lent[1].valid_data = 1;
    DDS_SampleInfo *pointers[2] = {&lent[0], &lent[1]};
    int token = 0;
    DDS_SampleInfoSeq infos;
    ASSERT_TRUE(infos.loan_discontiguous(pointers, 2, 2));
    infos.set_read_tokenI(&token, nullptr);
    EXPECT_FALSE(infos.has_ownership());
    EXPECT_EQ(&infos[1], &lent[1]);
    EXPECT_EQ(infos[1].valid_data, 1);
    ASSERT_TRUE(infos.unloan());
    // t2 starts non-null so that the null token read back is seen to be written. Both tokens are
    // read after the unloan, which must leave them alone.
    void *t1 = nullptr, *t2 = &t2;
    infos.get_read_tokenI(&t1, &t2);
    EXPECT_EQ(t1, &token);
    EXPECT_EQ(t2, nullptr);
    EXPECT_TRUE(infos.has_ownership());
    EXPECT_EQ(infos.maximum(), 0);
}

TEST(SequenceInstances, StringSeqOwnsItsStringsAndReplacesThoseTooShort)
{
    using Strings = SequenceElementTraits<char *>;
    DDS_StringSeq strings(2);
    strings.length(2);
    ASSERT_NE(strings[0], nullptr);
    EXPECT_STREQ(strings[0], "");

    char longer[] = "a longer text";
    char shorter[] = "short";
    char *longer_p = longer, *shorter_p = shorter;
    DDS_StringSeq source(2);
    source.length(2);
    // The element copy takes the addresses of char pointers, since it may have to replace the
    // pointer in the destination. The text is copied, so the sequence does not hold the local
    // arrays.
    Strings::copy(&source[0], &longer_p);
    Strings::copy(&source[1], &shorter_p);

    // Longer than the empty strings there: replaced.
    ASSERT_TRUE(strings.copy(source));
    EXPECT_STREQ(strings[0], "a longer text");
    EXPECT_STREQ(strings[1], "short");
    // Different addresses mean that each sequence owns its text and both destructors can release
    // their own.
    EXPECT_NE(strings[0], source[0]);

    // Fits: written into the same buffer.
    char *kept = strings[0];
    // The buffer now holding "a longer text" has room for at least 14 bytes, 13 characters and the
    // terminator; "short" needs 6.
    Strings::copy(&source[0], &shorter_p);
    ASSERT_TRUE(strings.copy(source));
    EXPECT_EQ(strings[0], kept);
    EXPECT_STREQ(strings[0], "short");
}

} // namespace
