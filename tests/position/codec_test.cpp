// The CDR encoding of Position: golden bytes in both byte orders, sizes,
// refusals of what cannot be written, hostile encodings, the short tail rule
// at every cut, skipping and random round trips.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "PlaceCodec.h"
#include "PlaceCodec_buffers.h"
#include "position_sample.h"

namespace {

// A sample whose members hold other values, to see that decoding empties
// and overwrites every one of them.
struct DirtyPosition : OwnedPosition {
    DirtyPosition() : OwnedPosition("garbage-ts", "garbage-route", "garbage-veh", 77, 78, 79, "garbage-tc", 80) {}
};

RTIBool decode(Bytes bytes, Position &into)
{
    RTICdrStream s = stream_over(bytes);
    return PlaceCodec_deserialize_sample(nullptr, &into, &s, TRUE, TRUE, nullptr);
}

} // namespace

TEST(PositionCodec, WorkedExampleEncodesToTheGoldenBytesInBothOrders)
{
    ExamplePosition example;
    EXPECT_EQ(encode(example.p, 1), kExampleLE);
    EXPECT_EQ(encode(example.p, 0), kExampleBE);
    for (const Bytes &golden : {kExampleLE, kExampleBE}) {
        DirtyPosition back;
        ASSERT_TRUE(decode(golden, back.p));
        expect_same_position(example.p, back.p);
    }
}

TEST(PositionCodec, SizesFollowTheBoundsAndTheAlignment)
{
    ExamplePosition example;
    OwnedPosition empty;
    Position absent{};  // four NULL strings
    PRESTypePluginDefaultEndpointData ep{};
    struct Case {
        const char *what;
        unsigned int got;
        unsigned int expected;
    } cases[] = {
        {"max, no header", PlaceCodec_get_serialized_sample_max_size(nullptr, FALSE, 1, 0), 1056},
        {"max, header", PlaceCodec_get_serialized_sample_max_size(nullptr, TRUE, 1, 0), 1060},
        {"max_ex, header", PlaceCodec_get_serialized_sample_max_size_ex(nullptr, nullptr, TRUE, 0, 0), 1060},
        {"max, no header, align 1", PlaceCodec_get_serialized_sample_max_size(nullptr, FALSE, 1, 1), 1059},
        {"max, header, align 1", PlaceCodec_get_serialized_sample_max_size(nullptr, TRUE, 1, 1), 1061},
        {"min, no header", PlaceCodec_get_serialized_sample_min_size(nullptr, FALSE, 1, 0), 48},
        {"min, header", PlaceCodec_get_serialized_sample_min_size(nullptr, TRUE, 1, 0), 52},
        {"min, no header, align 1", PlaceCodec_get_serialized_sample_min_size(nullptr, FALSE, 1, 1), 51},
        {"min, header, align 1", PlaceCodec_get_serialized_sample_min_size(nullptr, TRUE, 1, 1), 53},
        {"max, header, id 4", PlaceCodec_get_serialized_sample_max_size(nullptr, TRUE, 4, 0), 1},
        {"min, header, id 4", PlaceCodec_get_serialized_sample_min_size(nullptr, TRUE, 4, 0), 1},
        {"exact, header, id 4", PlaceCodec_get_serialized_sample_size(nullptr, TRUE, 4, 0, &example.p), 1},
        {"key max, no header", PlaceCodec_get_serialized_key_max_size(nullptr, FALSE, 1, 0), 1056},
        {"key max, header", PlaceCodec_get_serialized_key_max_size(nullptr, TRUE, 1, 0), 1060},
        {"key max, header, id 4", PlaceCodec_get_serialized_key_max_size(nullptr, TRUE, 4, 0), 1},
        {"exact example, header", PlaceCodec_get_serialized_sample_size(nullptr, TRUE, 1, 0, &example.p), 68},
        {"exact example, no header", PlaceCodec_get_serialized_sample_size(&ep, FALSE, 1, 0, &example.p), 64},
        {"exact empty strings, header", PlaceCodec_get_serialized_sample_size(nullptr, TRUE, 1, 0, &empty.p), 52},
        {"exact empty strings, no header", PlaceCodec_get_serialized_sample_size(nullptr, FALSE, 1, 0, &empty.p), 48},
        {"exact NULL strings, header", PlaceCodec_get_serialized_sample_size(nullptr, TRUE, 1, 0, &absent), 36},
        {"exact NULL sample", PlaceCodec_get_serialized_sample_size(nullptr, TRUE, 1, 0, nullptr), 0},
    };
    for (const Case &c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(PositionCodec, BoundaryEncodingsHaveTheirExactSizes)
{
    Position absent{};  // four NULL strings: each the length 0 alone
    absent.numStops = 9;
    Bytes absent_bytes = encode(absent, 1);
    EXPECT_EQ(absent_bytes.size(), 36u);
    DirtyPosition back;
    ASSERT_TRUE(decode(absent_bytes, back.p));
    for (const char *s : {back.p.timestamp, back.p.route, back.p.vehicle, back.p.trafficConditions})
        EXPECT_STREQ(s, "");
    EXPECT_EQ(back.p.numStops, 9);

    OwnedPosition empty;
    EXPECT_EQ(encode(empty.p, 1).size(), 52u);

    const std::string s255(255, 'x');
    OwnedPosition full(s255.c_str(), s255.c_str(), s255.c_str(), 1, 2, 3, s255.c_str(), 4);
    EXPECT_EQ(encode(full.p, 1).size(), 1060u);
    EXPECT_EQ(PlaceCodec_get_serialized_sample_size(nullptr, TRUE, 1, 0, &full.p), 1060u);
}

TEST(PositionCodec, EncodingRefusesWhatCannotBeWritten)
{
    ExamplePosition example;

    // Identifier 4: nothing written.
    Bytes buf(80, 0xAA);
    RTICdrStream s = stream_over(buf);
    EXPECT_FALSE(PlaceCodec_serialize(nullptr, &example.p, &s, TRUE, 4, TRUE, nullptr));
    EXPECT_EQ(buf, Bytes(80, 0xAA));

    // A string of 256 characters in the last string member.
    char *old = example.p.trafficConditions;
    std::string s256(256, 'y');
    example.p.trafficConditions = const_cast<char *>(s256.c_str());
    EXPECT_TRUE(encode(example.p, 1).empty());
    example.p.trafficConditions = old;
}

TEST(PositionCodec, CdrBufferGivesTheExactSizeAndStopsWhereRoomEnds)
{
    ExamplePosition example;
    unsigned int length = 12345;
    EXPECT_TRUE(PlaceCodec_serialize_to_cdr_buffer(nullptr, &length, &example.p));
    EXPECT_EQ(length, 68u);

    std::vector<char> room(68);
    length = 68;
    ASSERT_TRUE(PlaceCodec_serialize_to_cdr_buffer(room.data(), &length, &example.p));
    EXPECT_EQ(length, 68u);
    EXPECT_EQ(Bytes(room.begin(), room.end()), kExampleLE);

    // One byte short: the room test for fillInRatio fails at offset 64.
    std::vector<char> short_room(67);
    length = 67;
    EXPECT_FALSE(PlaceCodec_serialize_to_cdr_buffer(short_room.data(), &length, &example.p));
    EXPECT_EQ(length, 64u);

    DirtyPosition back;
    const Bytes be = kExampleBE;
    ASSERT_TRUE(PlaceCodec_deserialize_from_cdr_buffer(&back.p, reinterpret_cast<const char *>(be.data()),
                                                       (unsigned int)be.size()));
    expect_same_position(example.p, back.p);
}

TEST(PositionCodec, HostileEncodingsAreRefused)
{
    struct Case {
        const char *what;
        size_t offset;
        Bytes patch;
    } cases[] = {
        {"identifier 4", 0, {0x00, 0x04}},
        {"identifier 0x0100", 0, {0x01, 0x00}},
        {"timestamp length 0xFFFFFFFF", 4, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"timestamp length 257", 4, {0x01, 0x01, 0x00, 0x00}},
        {"timestamp length past the buffer", 4, {0x44, 0x00, 0x00, 0x00}},
        {"timestamp without its zero", 16, {'X'}},
        {"route length 0x80000000", 20, {0x00, 0x00, 0x00, 0x80}},
        {"vehicle without its zero", 38, {'X'}},
        {"trafficConditions length 300", 52, {0x2C, 0x01, 0x00, 0x00}},
        {"trafficConditions length past the buffer", 52, {0x11, 0x00, 0x00, 0x00}},
        {"trafficConditions without its zero", 61, {'X'}},
    };
    for (const Case &c : cases) {
        Bytes bytes = kExampleLE;
        std::copy(c.patch.begin(), c.patch.end(), bytes.begin() + (long)c.offset);
        DirtyPosition into;
        EXPECT_FALSE(decode(bytes, into.p)) << c.what;
        EXPECT_FALSE(PlaceCodec_deserialize_from_cdr_buffer(&into.p, reinterpret_cast<const char *>(bytes.data()),
                                                            (unsigned int)bytes.size()))
            << c.what;
        // Whatever was refused, every string is still terminated in its buffer.
        for (const char *s : {into.p.timestamp, into.p.route, into.p.vehicle, into.p.trafficConditions})
            EXPECT_LT(strnlen(s, 256), 256u) << c.what;
    }
}

// A body cut short is accepted when the item that could not be read leaves
// 3 or fewer bytes: only a cut inside a string's characters with 4 or more
// of them present is refused, besides a cut inside the header.
TEST(PositionCodec, ShortTailRuleAtEveryCut)
{
    struct Range {
        size_t from, to;  // cuts from..to-1
    };
    const Range refused[] = {
        {0, 4},    // inside the header
        {12, 17},  // 4 to 8 of the 9 bytes of "08:15:30"
        {36, 39},  // 4 to 6 of the 7 bytes of "BUS-42"
        {60, 62},  // 4 or 5 of the 6 bytes of "heavy"
    };
    // Where each member ends: a cut at or past it leaves the member read.
    const size_t end_of[8] = {17, 26, 39, 44, 48, 52, 62, 68};
    ExamplePosition example;
    for (size_t len = 0; len <= kExampleLE.size(); ++len) {
        SCOPED_TRACE(testing::Message() << "cut at " << len);
        // An exactly sized heap buffer, so that any read past the end is caught.
        Bytes cut(kExampleLE.begin(), kExampleLE.begin() + (long)len);
        DirtyPosition into;
        bool refuse = false;
        for (const Range &r : refused) refuse = refuse || (len >= r.from && len < r.to);
        ASSERT_EQ(decode(cut, into.p), refuse ? FALSE : TRUE);
        if (refuse) continue;
        auto str = [&](int i, const char *full) { return len >= end_of[i] ? full : ""; };
        auto num = [&](int i, DDS_Long full) { return len >= end_of[i] ? full : 0; };
        EXPECT_STREQ(into.p.timestamp, str(0, example.p.timestamp));
        EXPECT_STREQ(into.p.route, str(1, example.p.route));
        EXPECT_STREQ(into.p.vehicle, str(2, example.p.vehicle));
        EXPECT_EQ(into.p.stopNumber, num(3, example.p.stopNumber));
        EXPECT_EQ(into.p.numStops, num(4, example.p.numStops));
        EXPECT_EQ(into.p.timeBetweenStops, num(5, example.p.timeBetweenStops));
        EXPECT_STREQ(into.p.trafficConditions, str(6, example.p.trafficConditions));
        EXPECT_EQ(into.p.fillInRatio, num(7, example.p.fillInRatio));
    }
}

TEST(PositionCodec, SkipPassesOverPresentStringsOnly)
{
    Bytes example = kExampleLE;
    RTICdrStream s = stream_over(example);
    EXPECT_TRUE(PlaceCodec_skip(nullptr, &s, TRUE, TRUE, nullptr));
    EXPECT_EQ(s._currentPosition - s._buffer, 68);

    // A NULL trafficConditions (length 0) followed by fillInRatio.
    OwnedPosition some("a", "b", "c", 1, 2, 3, "", 4);
    char *tc = some.p.trafficConditions;
    some.p.trafficConditions = nullptr;
    Bytes bytes = encode(some.p, 1);
    some.p.trafficConditions = tc;
    ASSERT_FALSE(bytes.empty());
    RTICdrStream t = stream_over(bytes);
    EXPECT_FALSE(PlaceCodec_skip(nullptr, &t, TRUE, TRUE, nullptr));
}

TEST(PositionCodec, RandomSamplesRoundTripInEveryByteOrder)
{
    std::mt19937 rng(20261231);
    auto random_string = [&] {
        std::string s(rng() % 256, ' ');
        for (char &c : s) c = (char)(1 + rng() % 255);
        return s;
    };
    for (int i = 0; i < 2000; ++i) {
        std::string ts = random_string(), route = random_string(), veh = random_string(), tc = random_string();
        OwnedPosition p(ts.c_str(), route.c_str(), veh.c_str(), (DDS_Long)rng(), (DDS_Long)rng(), (DDS_Long)rng(),
                        tc.c_str(), (DDS_Long)rng());
        const RTIEncapsulationId id = (RTIEncapsulationId)(i % 4);
        Bytes bytes = encode(p.p, id);
        ASSERT_FALSE(bytes.empty());
        ASSERT_EQ(bytes.size(), PlaceCodec_get_serialized_sample_size(nullptr, TRUE, id, 0, &p.p));
        DirtyPosition back;
        ASSERT_TRUE(decode(bytes, back.p));
        expect_same_position(p.p, back.p);
        if (HasFailure()) break;
    }
}
