// The CDR encoding of a record type, tested once for every type: golden
// bytes of the worked example in both byte orders, the sizes, what cannot
// be written, hostile encodings, the short tail rule at every cut, skipping
// and random round trips. A type's test file instantiates the suite with its
// case struct (record_case.h), which also carries, besides the functions:
//
//   fill_example(Record &)          the worked example
//   example_le(), example_be()      its golden bytes with the header
//   kMaxBody, kMinBody, kAbsentBody bodies of the largest sample, of empty
//                                   strings and of NULL strings
//   kOneShortWritten                bytes written into a buffer one byte
//                                   shorter than the example's encoding
//   member_ends()                   where each member ends in example_le()
//   refused_cuts()                  the cuts of example_le() that are refused
//   hostile()                       patches of example_le() that are refused
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "record_case.h"
#include "type_plugin.h"

namespace vt::record_test {

template <class Case>
class RecordCodec : public testing::Test {
protected:
    using Record = typename Case::Record;
    using S = Sample<Case>;
    using Dirty = DirtySample<Case>;

    struct Example : S {
        Example() { Case::fill_example(this->r); }
    };

    static Bytes encode(const Record &r, RTIEncapsulationId id) { return vt::record_test::encode<Case>(r, id); }
    static RTIBool decode(const Bytes &b, Record &into) { return vt::record_test::decode<Case>(b, into); }
    static RTIBool from_buffer(const Bytes &b, Record &into)
    {
        return Case::deserialize_from_cdr_buffer(&into, reinterpret_cast<const char *>(b.data()),
                                                 (unsigned int)b.size());
    }
};

TYPED_TEST_SUITE_P(RecordCodec);

TYPED_TEST_P(RecordCodec, WorkedExampleEncodesToTheGoldenBytesInBothOrders)
{
    typename TestFixture::Example example;
    EXPECT_EQ(this->encode(example.r, 1), TypeParam::example_le());
    EXPECT_EQ(this->encode(example.r, 0), TypeParam::example_be());
    for (const Bytes &golden : {TypeParam::example_le(), TypeParam::example_be()}) {
        typename TestFixture::Dirty back;
        ASSERT_TRUE(this->decode(golden, back.r));
        expect_same<TypeParam>(example.r, back.r);
    }
}

// The bounds from current alignment a: the maximum pad4(a) + kMaxBody, with
// the header pad2(a) + 4 + kMaxBody; the minimum alike with kMinBody.
TYPED_TEST_P(RecordCodec, SizesFollowTheBoundsAndTheAlignment)
{
    using C = TypeParam;
    const unsigned int max = C::kMaxBody, min = C::kMinBody;
    const unsigned int example_size = (unsigned int)C::example_le().size();
    typename TestFixture::Example example;
    typename TestFixture::S empty;
    typename C::Record absent{};  // every string NULL
    PRESTypePluginDefaultEndpointData ep{};
    struct Case {
        const char *what;
        unsigned int got;
        unsigned int expected;
    } cases[] = {
        {"max, no header", C::max_size(nullptr, FALSE, 1, 0), max},
        {"max, header", C::max_size(nullptr, TRUE, 1, 0), max + 4},
        {"max_ex, header", C::max_size_ex(nullptr, nullptr, TRUE, 0, 0), max + 4},
        {"max, no header, align 1", C::max_size(nullptr, FALSE, 1, 1), max + 3},
        {"max, no header, align 2", C::max_size(nullptr, FALSE, 1, 2), max + 2},
        {"max, header, align 1", C::max_size(nullptr, TRUE, 1, 1), max + 5},
        {"min, no header", C::min_size(nullptr, FALSE, 1, 0), min},
        {"min, header", C::min_size(nullptr, TRUE, 1, 0), min + 4},
        {"min, no header, align 1", C::min_size(nullptr, FALSE, 1, 1), min + 3},
        {"min, header, align 1", C::min_size(nullptr, TRUE, 1, 1), min + 5},
        {"max, header, id 4", C::max_size(nullptr, TRUE, 4, 0), 1},
        {"min, header, id 4", C::min_size(nullptr, TRUE, 4, 0), 1},
        {"max, no header, id 4 ignored", C::max_size(nullptr, FALSE, 4, 0), max},
        {"key max, no header", C::key_max_size(nullptr, FALSE, 1, 0), max},
        {"key max, header", C::key_max_size(nullptr, TRUE, 1, 0), max + 4},
        {"key max, header, id 4", C::key_max_size(nullptr, TRUE, 4, 0), 1},
        {"exact example, header", C::size(nullptr, TRUE, 1, 0, &example.r), example_size},
        {"exact example, no header", C::size(nullptr, FALSE, 1, 0, &example.r), example_size - 4},
        {"exact example, no header, ep", C::size(&ep, FALSE, 1, 0, &example.r), example_size - 4},
        // Gaps count from the endpoint's base alignment 0, or from a itself
        // without endpoint data.
        {"exact example, align 2, base 0", C::size(&ep, FALSE, 1, 2, &example.r), example_size - 4 + 2},
        {"exact example, align 2, no ep", C::size(nullptr, FALSE, 1, 2, &example.r), example_size - 4},
        {"exact empty strings, header", C::size(nullptr, TRUE, 1, 0, &empty.r), min + 4},
        {"exact empty strings, no header", C::size(nullptr, FALSE, 1, 0, &empty.r), min},
        {"exact NULL strings, header", C::size(nullptr, TRUE, 1, 0, &absent), C::kAbsentBody + 4},
        {"exact, header, id 4", C::size(nullptr, TRUE, 4, 0, &example.r), 1},
        {"exact NULL sample", C::size(nullptr, TRUE, 1, 0, nullptr), 0},
    };
    for (const Case &c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

// With the header the exact size counts from 0 and sets the endpoint data's
// base alignment to 0; without it the base stays and gaps count from it. A
// base that is 0 already is not written: endpoint data on a read-only page
// takes sizes with the header.
TYPED_TEST_P(RecordCodec, ExactSizeWithTheHeaderZeroesTheBaseAlignment)
{
    using C = TypeParam;
    typename TestFixture::Example example;
    const unsigned int with_header = (unsigned int)C::example_le().size();
    PRESTypePluginDefaultEndpointData ep{};
    ep._baseAlignment = 2;
    EXPECT_EQ(C::size(&ep, FALSE, 1, 2, &example.r), with_header - 4);  // no gap: 2 from the base 2
    EXPECT_EQ(ep._baseAlignment, 2u);
    EXPECT_EQ(C::size(&ep, TRUE, 1, 2, &example.r), with_header);
    EXPECT_EQ(ep._baseAlignment, 0u);
    EXPECT_EQ(C::size(&ep, FALSE, 1, 2, &example.r), with_header - 4 + 2);  // a gap of 2 from the base 0
    ep._baseAlignment = 3;
    EXPECT_EQ(C::size(&ep, TRUE, 4, 0, &example.r), 1u);  // a bad identifier is not a size
    EXPECT_EQ(ep._baseAlignment, 3u);

    const long page = sysconf(_SC_PAGESIZE);
    void *block = mmap(nullptr, (std::size_t)page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(block, MAP_FAILED);
    auto *read_only = new (block) PRESTypePluginDefaultEndpointData{};
    ASSERT_EQ(mprotect(block, (std::size_t)page, PROT_READ), 0);
    EXPECT_EQ(C::size(read_only, TRUE, 1, 0, &example.r), with_header);
    EXPECT_EQ(C::size(read_only, TRUE, 1, 3, &example.r), with_header + 1);
    EXPECT_EQ(munmap(block, (std::size_t)page), 0);
}

TYPED_TEST_P(RecordCodec, BoundaryEncodingsHaveTheirExactSizes)
{
    using C = TypeParam;
    // NULL strings: each written as the length 0 alone, read back as empty
    // strings in the record's own buffers; the integers come through.
    typename C::Record absent{};
    const Member *integer = nullptr;
    for (const Member &m : C::members())
        if (!m.is_string && !integer) integer = &m;
    long_at(absent, *integer) = 9;
    const Bytes absent_bytes = this->encode(absent, 1);
    EXPECT_EQ(absent_bytes.size(), C::kAbsentBody + 4);
    EXPECT_EQ(C::size(nullptr, TRUE, 1, 0, &absent), C::kAbsentBody + 4);
    typename TestFixture::Dirty back;
    std::vector<const char *> buffers;
    for (const Member &m : C::members())
        if (m.is_string) buffers.push_back(string_at(back.r, m));
    ASSERT_TRUE(this->decode(absent_bytes, back.r));
    std::size_t k = 0;
    for (const Member &m : C::members())
        if (m.is_string) {
            EXPECT_EQ(string_at(back.r, m), buffers[k++]) << m.name;
        }
    typename TestFixture::S empty;
    long_at(empty.r, *integer) = 9;
    expect_same<C>(empty.r, back.r);

    EXPECT_EQ(this->encode(empty.r, 1).size(), C::kMinBody + 4);

    typename TestFixture::S full;
    fill_all_strings<C>(full.r, std::string(255, 'x'));
    EXPECT_EQ(this->encode(full.r, 1).size(), C::kMaxBody + 4);
    EXPECT_EQ(C::size(nullptr, TRUE, 1, 0, &full.r), C::kMaxBody + 4);
}

TYPED_TEST_P(RecordCodec, EncodingRefusesWhatCannotBeWritten)
{
    using C = TypeParam;
    typename TestFixture::Example example;

    // Identifier 4: nothing written, stream unchanged.
    Bytes buf(80, 0xAA);
    RTICdrStream s = stream_over(buf);
    const RTICdrStream before = s;
    EXPECT_FALSE(C::serialize(nullptr, &example.r, &s, TRUE, 4, TRUE, nullptr));
    EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0);
    EXPECT_EQ(buf, Bytes(80, 0xAA));

    // A string of 256 characters, in any string member.
    std::string s256(256, 'y');
    for (const Member &m : C::members()) {
        if (!m.is_string) continue;
        char *const own = string_at(example.r, m);
        string_at(example.r, m) = &s256[0];
        EXPECT_TRUE(this->encode(example.r, 1).empty()) << m.name;
        string_at(example.r, m) = own;
    }

    // A string buffer filled to its 256 bytes with no zero: sized as the
    // encoder bounds it, like the string of 256 characters, and refused,
    // without a read past the buffer.
    std::vector<char> unterminated(256, 'z');
    for (const Member &m : C::members()) {
        if (!m.is_string) continue;
        char *const own = string_at(example.r, m);
        string_at(example.r, m) = &s256[0];
        const unsigned int size_256 = C::size(nullptr, TRUE, 1, 0, &example.r);
        string_at(example.r, m) = unterminated.data();
        EXPECT_EQ(C::size(nullptr, TRUE, 1, 0, &example.r), size_256) << m.name;
        EXPECT_TRUE(this->encode(example.r, 1).empty()) << m.name;
        string_at(example.r, m) = own;
    }

    // Every buffer shorter than the encoding fails.
    for (std::size_t len = 0; len < C::example_le().size(); ++len) {
        Bytes small(len);
        RTICdrStream t = stream_over(small);
        EXPECT_FALSE(C::serialize(nullptr, &example.r, &t, TRUE, 1, TRUE, nullptr)) << len;
    }

    // With both flags FALSE nothing is written; with only the header, 4 bytes.
    RTICdrStream u = stream_over(buf);
    EXPECT_TRUE(C::serialize(nullptr, &example.r, &u, FALSE, 1, FALSE, nullptr));
    EXPECT_EQ(u._currentPosition, u._buffer);
    EXPECT_TRUE(C::serialize(nullptr, &example.r, &u, TRUE, 1, FALSE, nullptr));
    EXPECT_EQ(u._currentPosition - u._buffer, 4);
}

TYPED_TEST_P(RecordCodec, CdrBufferGivesTheExactSizeAndStopsWhereRoomEnds)
{
    using C = TypeParam;
    typename TestFixture::Example example;
    const unsigned int size = (unsigned int)C::example_le().size();
    unsigned int length = 12345;
    EXPECT_TRUE(C::serialize_to_cdr_buffer(nullptr, &length, &example.r));
    EXPECT_EQ(length, size);

    std::vector<char> room(size);
    length = size;
    ASSERT_TRUE(C::serialize_to_cdr_buffer(room.data(), &length, &example.r));
    EXPECT_EQ(length, size);
    EXPECT_EQ(Bytes(room.begin(), room.end()), C::example_le());

    // One byte short: the room test of the last member fails.
    std::vector<char> short_room(size - 1);
    length = size - 1;
    EXPECT_FALSE(C::serialize_to_cdr_buffer(short_room.data(), &length, &example.r));
    EXPECT_EQ(length, C::kOneShortWritten);

    typename TestFixture::Dirty back;
    ASSERT_TRUE(this->from_buffer(C::example_be(), back.r));
    expect_same<C>(example.r, back.r);
}

TYPED_TEST_P(RecordCodec, HostileEncodingsAreRefused)
{
    using C = TypeParam;
    for (const Patch &p : C::hostile()) {
        Bytes bytes = C::example_le();
        ASSERT_LE(p.offset + p.bytes.size(), bytes.size()) << p.what;
        std::copy(p.bytes.begin(), p.bytes.end(), bytes.begin() + (long)p.offset);
        typename TestFixture::Dirty into;
        EXPECT_FALSE(this->decode(bytes, into.r)) << p.what;
        EXPECT_FALSE(this->from_buffer(bytes, into.r)) << p.what;
        // Whatever was refused, every string is still terminated in its buffer.
        SCOPED_TRACE(p.what);
        expect_strings_terminated<C>(into.r);
    }
}

// A refused decode leaves its reason in the stream, for the read path's log;
// an accepted one, a short tail included, leaves none.
TYPED_TEST_P(RecordCodec, RefusalsNameTheirReason)
{
    using C = TypeParam;
    const Bytes &golden = C::example_le();
    const std::size_t first_zero = C::member_ends()[0] - 1;   // of the first string
    struct Case {
        const char *what;
        Bytes bytes;
        const char *why;   // NULL: accepted
    };
    auto patched = [&](std::size_t offset, Bytes with) {
        Bytes b = golden;
        std::copy(with.begin(), with.end(), b.begin() + (long)offset);
        return b;
    };
    const std::vector<Case> cases = {
        {"the example", golden, nullptr},
        {"short tail", Bytes(golden.begin(), golden.end() - 1), nullptr},
        {"half a header", Bytes(golden.begin(), golden.begin() + 2), kCdrRefusalShortHeader},
        {"identifier 4", patched(0, {0x00, 0x04}), kCdrRefusalBadIdentifier},
        {"first string length 257", patched(4, {0x01, 0x01, 0x00, 0x00}), kCdrRefusalStringOverBound},
        {"first string length 240", patched(4, {0xF0, 0x00, 0x00, 0x00}), kCdrRefusalStringPastBuffer},
        {"first string without its zero", patched(first_zero, {'X'}), kCdrRefusalStringUnterminated},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = c.bytes;
        RTICdrStream s = stream_over(bytes);
        typename TestFixture::Dirty into;
        EXPECT_EQ(C::deserialize_sample(nullptr, &into.r, &s, TRUE, TRUE, nullptr), c.why ? FALSE : TRUE);
        EXPECT_STREQ(RTICdrStream_getRefusal(&s), c.why);
    }
}

// A body cut short is accepted when the item that could not be read leaves
// 3 or fewer bytes; the members read before the cut keep their values and
// the rest are empty.
TYPED_TEST_P(RecordCodec, ShortTailRuleAtEveryCut)
{
    using C = TypeParam;
    const Bytes &golden = C::example_le();
    const std::vector<std::size_t> &ends = C::member_ends();
    ASSERT_EQ(ends.size(), C::members().size());
    ASSERT_EQ(ends.back(), golden.size());
    typename TestFixture::Example example;
    typename TestFixture::S empty;
    for (std::size_t len = 0; len <= golden.size(); ++len) {
        SCOPED_TRACE(testing::Message() << "cut at " << len);
        // An exactly sized heap buffer, so that any read past the end is caught.
        const Bytes cut(golden.begin(), golden.begin() + (long)len);
        typename TestFixture::Dirty into;
        bool refuse = false;
        for (const CutRange &r : C::refused_cuts()) refuse = refuse || (len >= r.from && len < r.to);
        ASSERT_EQ(this->decode(cut, into.r), refuse ? FALSE : TRUE);
        if (refuse) continue;
        for (std::size_t i = 0; i < ends.size(); ++i) {
            const Member &m = C::members()[i];
            const auto &want = len >= ends[i] ? example.r : empty.r;
            if (m.is_string) {
                EXPECT_STREQ(string_at(into.r, m), string_at(want, m)) << m.name;
            } else {
                EXPECT_EQ(long_at(into.r, m), long_at(want, m)) << m.name;
            }
        }
    }
}

TYPED_TEST_P(RecordCodec, DeserializeClearsUnassignableAndHandlesNullSample)
{
    using C = TypeParam;
    typename TestFixture::S into;
    typename C::Record *p = &into.r;
    Bytes bytes = C::example_le();
    RTICdrStream s = stream_over(bytes);
    s._xTypesState.unassignable = TRUE;
    RTIBool drop = 7;
    EXPECT_TRUE(C::deserialize(nullptr, &p, &drop, &s, TRUE, TRUE, nullptr));
    EXPECT_FALSE(s._xTypesState.unassignable);
    EXPECT_EQ(drop, 7);
    typename TestFixture::Example example;
    expect_same<C>(example.r, into.r);
    RTICdrStream t = stream_over(bytes);
    EXPECT_FALSE(C::deserialize(nullptr, nullptr, &drop, &t, TRUE, TRUE, nullptr));
}

// Skipping passes over the example; a NULL string member (length 0) cannot
// be passed over, wherever it stands.
TYPED_TEST_P(RecordCodec, SkipPassesOverPresentStringsOnly)
{
    using C = TypeParam;
    Bytes example_bytes = C::example_le();
    RTICdrStream s = stream_over(example_bytes);
    EXPECT_TRUE(C::skip(nullptr, &s, TRUE, TRUE, nullptr));
    EXPECT_EQ(s._currentPosition - s._buffer, (long)example_bytes.size());

    typename TestFixture::Example example;
    for (const Member &m : C::members()) {
        if (!m.is_string) continue;
        char *const own = string_at(example.r, m);
        string_at(example.r, m) = nullptr;
        Bytes bytes = this->encode(example.r, 1);
        string_at(example.r, m) = own;
        ASSERT_FALSE(bytes.empty()) << m.name;
        RTICdrStream t = stream_over(bytes);
        EXPECT_FALSE(C::skip(nullptr, &t, TRUE, TRUE, nullptr)) << m.name;
    }
}

TYPED_TEST_P(RecordCodec, RandomSamplesRoundTripInEveryByteOrder)
{
    using C = TypeParam;
    std::mt19937 rng(20261231);
    for (int i = 0; i < 2000; ++i) {
        typename TestFixture::S sample;
        fill_random<C>(sample.r, rng);
        const RTIEncapsulationId id = (RTIEncapsulationId)(i % 4);
        const Bytes bytes = this->encode(sample.r, id);
        ASSERT_FALSE(bytes.empty());
        ASSERT_EQ(bytes.size(), C::size(nullptr, TRUE, id, 0, &sample.r));
        typename TestFixture::Dirty back;
        ASSERT_TRUE(this->decode(bytes, back.r));
        expect_same<C>(sample.r, back.r);
        if (this->HasFailure()) break;
    }
}

REGISTER_TYPED_TEST_SUITE_P(RecordCodec, WorkedExampleEncodesToTheGoldenBytesInBothOrders,
                            SizesFollowTheBoundsAndTheAlignment, ExactSizeWithTheHeaderZeroesTheBaseAlignment,
                            BoundaryEncodingsHaveTheirExactSizes,
                            EncodingRefusesWhatCannotBeWritten, CdrBufferGivesTheExactSizeAndStopsWhereRoomEnds,
                            HostileEncodingsAreRefused, RefusalsNameTheirReason, ShortTailRuleAtEveryCut,
                            DeserializeClearsUnassignableAndHandlesNullSample, SkipPassesOverPresentStringsOnly,
                            RandomSamplesRoundTripInEveryByteOrder);

} // namespace vt::record_test
