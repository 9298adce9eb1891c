// The CDR encoding of Accident: golden bytes, sizes, refusals of hostile
// encodings, the short tail rule and random round trips.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "WreckCodec.h"
#include "sample_fixture.h"

namespace {

using Bytes = std::vector<unsigned char>;

// The worked example, little-endian with the header; gaps are zero because
// the test buffers start zero-filled.
const Bytes kExampleLE = {
    0x00, 0x01,                         // identifier 1, CDR_LE
    0x00, 0x00,                         // options
    0x06, 0x00, 0x00, 0x00,             // timestamp length 6 (body offset 0)
    '0', '8', ':', '1', '5', 0x00,      // "08:15" and its zero
    0x00, 0x00,                         // gap to body offset 12
    0x03, 0x00, 0x00, 0x00,             // route length 3
    'R', '7', 0x00,                     // "R7" and its zero
    0x00,                               // gap
    0x01, 0x00, 0x00, 0x00,             // vehicle length 1: the empty string
    0x00,                               // its zero
    0x00, 0x00, 0x00,                   // gap
    0x05, 0x00, 0x00, 0x00,             // stopNumber 5
};

// The same sample big-endian: header 00 00, lengths and stopNumber swapped.
const Bytes kExampleBE = {
    0x00, 0x00, 0x00, 0x00,             // identifier 0, CDR_BE; options
    0x00, 0x00, 0x00, 0x06,             // timestamp length
    '0', '8', ':', '1', '5', 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x03,             // route length
    'R', '7', 0x00, 0x00,
    0x00, 0x00, 0x00, 0x01,             // vehicle length
    0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x05,             // stopNumber
};

// A sample whose strings hold garbage, to see that decoding empties them.
struct DirtyAccident : OwnedAccident {
    DirtyAccident() : OwnedAccident("garbage-ts", "garbage-route", "garbage-veh", 77) {}
};

RTIBool decode(Bytes bytes, Accident &into)
{
    RTICdrStream s = stream_over(bytes);
    return WreckCodec_deserialize_sample(nullptr, &into, &s, TRUE, TRUE, nullptr);
}

} // namespace

TEST(AccidentCodec, WorkedExampleEncodesToTheGoldenBytesInBothOrders)
{
    OwnedAccident a;
    fill_worked_example(a.a);
    EXPECT_EQ(encode(a.a, 1), kExampleLE);
    EXPECT_EQ(encode(a.a, 0), kExampleBE);
    for (const Bytes &golden : {kExampleLE, kExampleBE}) {
        DirtyAccident back;
        ASSERT_TRUE(decode(golden, back.a));
        EXPECT_STREQ(back.a.timestamp, "08:15");
        EXPECT_STREQ(back.a.route, "R7");
        EXPECT_STREQ(back.a.vehicle, "");
        EXPECT_EQ(back.a.stopNumber, 5);
    }
}

TEST(AccidentCodec, SizesFollowTheBoundsAndTheAlignment)
{
    OwnedAccident example;
    fill_worked_example(example.a);
    OwnedAccident empty;
    PRESTypePluginDefaultEndpointData ep{};
    struct Case {
        const char *what;
        unsigned int got;
        unsigned int expected;
    } cases[] = {
        {"max, no header", WreckCodec_get_serialized_sample_max_size(nullptr, FALSE, 1, 0), 784},
        {"max, header", WreckCodec_get_serialized_sample_max_size(nullptr, TRUE, 1, 0), 788},
        {"max, no header, align 1", WreckCodec_get_serialized_sample_max_size(nullptr, FALSE, 1, 1), 787},
        {"max, no header, align 2", WreckCodec_get_serialized_sample_max_size(nullptr, FALSE, 1, 2), 786},
        {"max, header, align 1", WreckCodec_get_serialized_sample_max_size(nullptr, TRUE, 1, 1), 789},
        {"min, no header", WreckCodec_get_serialized_sample_min_size(nullptr, FALSE, 1, 0), 28},
        {"min, header", WreckCodec_get_serialized_sample_min_size(nullptr, TRUE, 1, 0), 32},
        {"max, header, id 4", WreckCodec_get_serialized_sample_max_size(nullptr, TRUE, 4, 0), 1},
        {"min, header, id 4", WreckCodec_get_serialized_sample_min_size(nullptr, TRUE, 4, 0), 1},
        {"max, no header, id 4 ignored", WreckCodec_get_serialized_sample_max_size(nullptr, FALSE, 4, 0), 784},
        {"exact example, header", WreckCodec_get_serialized_sample_size(nullptr, TRUE, 1, 0, &example.a), 36},
        {"exact example, no header", WreckCodec_get_serialized_sample_size(nullptr, FALSE, 1, 0, &example.a), 32},
        {"exact example, align 2, base 0", WreckCodec_get_serialized_sample_size(&ep, FALSE, 1, 2, &example.a), 34},
        {"exact example, align 2, no ep", WreckCodec_get_serialized_sample_size(nullptr, FALSE, 1, 2, &example.a), 32},
        {"exact empty, header", WreckCodec_get_serialized_sample_size(nullptr, TRUE, 1, 0, &empty.a), 32},
        {"exact, header, id 4", WreckCodec_get_serialized_sample_size(nullptr, TRUE, 4, 0, &example.a), 1},
        {"exact NULL sample", WreckCodec_get_serialized_sample_size(nullptr, TRUE, 1, 0, nullptr), 0},
    };
    for (const Case &c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(AccidentCodec, BoundaryEncodingsHaveTheirExactSizes)
{
    Accident absent{};  // three NULL strings
    absent.stopNumber = 9;
    Bytes absent_bytes = encode(absent, 1);
    EXPECT_EQ(absent_bytes.size(), 20u);
    EXPECT_EQ(WreckCodec_get_serialized_sample_size(nullptr, TRUE, 1, 0, &absent), 20u);
    DirtyAccident back;
    ASSERT_TRUE(decode(absent_bytes, back.a));
    EXPECT_STREQ(back.a.timestamp, "");
    EXPECT_STREQ(back.a.vehicle, "");
    EXPECT_EQ(back.a.stopNumber, 9);

    OwnedAccident empty;
    EXPECT_EQ(encode(empty.a, 1).size(), 32u);

    std::string s255(255, 'x');
    OwnedAccident full(s255.c_str(), s255.c_str(), s255.c_str(), -1);
    EXPECT_EQ(encode(full.a, 1).size(), 788u);
}

TEST(AccidentCodec, EncodingRefusesWhatCannotBeWritten)
{
    OwnedAccident a;
    fill_worked_example(a.a);

    // Identifier 4: nothing written, stream unchanged.
    Bytes buf(64, 0xAA);
    RTICdrStream s = stream_over(buf);
    RTICdrStream before = s;
    EXPECT_FALSE(WreckCodec_serialize(nullptr, &a.a, &s, TRUE, 4, TRUE, nullptr));
    EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0);
    EXPECT_EQ(buf, Bytes(64, 0xAA));

    // A 256-character string.
    char *old = a.a.route;
    std::string s256(256, 'y');
    a.a.route = const_cast<char *>(s256.c_str());
    EXPECT_TRUE(encode(a.a, 1).empty());
    a.a.route = old;

    // Every buffer shorter than the encoding fails.
    for (unsigned int len = 0; len < kExampleLE.size(); ++len) {
        Bytes small(len);
        RTICdrStream t = stream_over(small);
        EXPECT_FALSE(WreckCodec_serialize(nullptr, &a.a, &t, TRUE, 1, TRUE, nullptr)) << len;
    }

    // With both flags FALSE nothing is written; with only the header, 4 bytes.
    RTICdrStream u = stream_over(buf);
    EXPECT_TRUE(WreckCodec_serialize(nullptr, &a.a, &u, FALSE, 1, FALSE, nullptr));
    EXPECT_EQ(u._currentPosition, u._buffer);
    EXPECT_TRUE(WreckCodec_serialize(nullptr, &a.a, &u, TRUE, 1, FALSE, nullptr));
    EXPECT_EQ(u._currentPosition - u._buffer, 4);
}

TEST(AccidentCodec, HostileEncodingsAreRefused)
{
    struct Case {
        const char *what;
        size_t offset;
        Bytes patch;
    } cases[] = {
        {"identifier 4", 0, {0x00, 0x04}},
        {"identifier 0x0101", 0, {0x01, 0x01}},
        {"timestamp length 0xFFFFFFFF", 4, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"timestamp length 257", 4, {0x01, 0x01, 0x00, 0x00}},
        {"timestamp length past the buffer", 4, {0x28, 0x00, 0x00, 0x00}},
        {"timestamp without its zero", 13, {'X'}},
        {"vehicle length 300", 24, {0x2C, 0x01, 0x00, 0x00}},
        {"route length 0x80000000", 16, {0x00, 0x00, 0x00, 0x80}},
    };
    for (const Case &c : cases) {
        Bytes bytes = kExampleLE;
        std::copy(c.patch.begin(), c.patch.end(), bytes.begin() + (long)c.offset);
        DirtyAccident into;
        EXPECT_FALSE(decode(bytes, into.a)) << c.what;
        // Whatever was refused, every string is still terminated in its buffer.
        for (const char *s : {into.a.timestamp, into.a.route, into.a.vehicle}) EXPECT_LT(strnlen(s, 256), 256u);
    }
}

TEST(AccidentCodec, ShortTailRuleAtEveryCut)
{
    for (size_t len = 0; len <= kExampleLE.size(); ++len) {
        // An exactly sized heap buffer, so that any read past the end is caught.
        Bytes cut(kExampleLE.begin(), kExampleLE.begin() + (long)len);
        DirtyAccident into;
        const bool refused = len < 4 || len == 12 || len == 13;
        ASSERT_EQ(decode(cut, into.a), refused ? FALSE : TRUE) << "cut at " << len;
        if (refused) continue;
        EXPECT_STREQ(into.a.timestamp, len >= 14 ? "08:15" : "") << len;
        EXPECT_STREQ(into.a.route, len >= 23 ? "R7" : "") << len;
        EXPECT_STREQ(into.a.vehicle, "") << len;
        EXPECT_EQ(into.a.stopNumber, len == 36 ? 5 : 0) << len;
    }
}

TEST(AccidentCodec, DeserializeClearsUnassignableAndHandlesNullSample)
{
    OwnedAccident into;
    Accident *p = &into.a;
    Bytes bytes = kExampleLE;
    RTICdrStream s = stream_over(bytes);
    s._xTypesState.unassignable = TRUE;
    RTIBool drop = 7;
    EXPECT_TRUE(WreckCodec_deserialize(nullptr, &p, &drop, &s, TRUE, TRUE, nullptr));
    EXPECT_FALSE(s._xTypesState.unassignable);
    EXPECT_EQ(drop, 7);
    EXPECT_EQ(into.a.stopNumber, 5);
    RTICdrStream t = stream_over(bytes);
    EXPECT_FALSE(WreckCodec_deserialize(nullptr, nullptr, &drop, &t, TRUE, TRUE, nullptr));
}

TEST(AccidentCodec, SkipPassesOverPresentStringsOnly)
{
    Bytes example = kExampleLE;
    RTICdrStream s = stream_over(example);
    EXPECT_TRUE(WreckCodec_skip(nullptr, &s, TRUE, TRUE, nullptr));
    EXPECT_EQ(s._currentPosition - s._buffer, 36);

    Accident absent{};
    Bytes absent_bytes = encode(absent, 1);
    RTICdrStream t = stream_over(absent_bytes);
    EXPECT_FALSE(WreckCodec_skip(nullptr, &t, TRUE, TRUE, nullptr));
}

TEST(AccidentCodec, RandomSamplesRoundTripInEveryByteOrder)
{
    std::mt19937 rng(20261231);
    auto random_string = [&] {
        std::string s(rng() % 256, ' ');
        for (char &c : s) c = (char)(1 + rng() % 255);
        return s;
    };
    for (int i = 0; i < 2000; ++i) {
        std::string ts = random_string(), route = random_string(), veh = random_string();
        OwnedAccident a(ts.c_str(), route.c_str(), veh.c_str(), (DDS_Long)rng());
        RTIEncapsulationId id = (RTIEncapsulationId)(i % 4);
        Bytes bytes = encode(a.a, id);
        ASSERT_FALSE(bytes.empty());
        ASSERT_EQ(bytes.size(), WreckCodec_get_serialized_sample_size(nullptr, TRUE, id, 0, &a.a));
        DirtyAccident back;
        ASSERT_TRUE(decode(bytes, back.a));
        EXPECT_EQ(ts, back.a.timestamp);
        EXPECT_EQ(route, back.a.route);
        EXPECT_EQ(veh, back.a.vehicle);
        EXPECT_EQ(a.a.stopNumber, back.a.stopNumber);
    }
}
