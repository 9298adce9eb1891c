// A whole Accident to and from a CDR buffer with the encapsulation header,
// and the key functions, which treat the whole sample as the key.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "WreckCodec.h"
#include "WreckCodec_buffers.h"
#include "accident_example.h"

namespace {

// One row of the size query test. The expected length has the 4 header bytes, the strings and the
// gaps that bring the next 4-byte value to a multiple of 4 after the header.
struct SizeCase {
    const char *what;
    const char *timestamp; // NULL: every string member absent
    const char *route;
    unsigned int expected;
};

TEST(CdrBufferTest, SizeQueryGivesExactSizeWithHeader)
{
    // Three empty strings end at body offsets 5, 13 and 21, since the next length word starts at 8
    // and 16; stopNumber then takes 24 to 28, and the header makes 32. An absent string is a bare
    // length word without a zero, so three of them and stopNumber give 16, and the header makes
    // 20.
    const SizeCase cases[] = {
        {"three empty strings", "", "", 32},
        {"worked example", kExampleTimestamp, kExampleRoute, 36},
        {"three absent strings", nullptr, nullptr, 20},
    };
    for (const SizeCase &c : cases) {
        SCOPED_TRACE(c.what);
        OwnedAccident owned;
        Accident absent{};
        const Accident *sample = &absent;
        if (c.timestamp) {
            std::strcpy(owned.a.timestamp, c.timestamp);
            std::strcpy(owned.a.route, c.route);
            sample = &owned.a;
        }
        // With a null buffer the incoming length is no capacity: the arbitrary 12345 must be
        // replaced by the exact size.
        unsigned int length = 12345;
        EXPECT_EQ(TRUE, WreckCodec_serialize_to_cdr_buffer(nullptr, &length, sample));
        EXPECT_EQ(c.expected, length);
    }
    unsigned int length = 12345;
    EXPECT_EQ(FALSE, WreckCodec_serialize_to_cdr_buffer(nullptr, &length, nullptr));
    EXPECT_EQ(0u, length);
}

TEST(CdrBufferTest, EncodesIntoBufferOfExactSizeAndFailsOneByteShort)
{
    OwnedAccident empty;
    std::vector<char> buffer(32, 0);
    unsigned int length = 32;
    ASSERT_EQ(TRUE, WreckCodec_serialize_to_cdr_buffer(buffer.data(), &length, &empty.a));
    EXPECT_EQ(32u, length);
    const unsigned char header[] = {0x00, 0x01, 0x00, 0x00}; // identifier 1 (CDR_LE), options 0
    EXPECT_EQ(0, std::memcmp(buffer.data(), header, sizeof header));

    // 31 bytes: the three strings fit (28 bytes), stopNumber's room check fails.
    std::vector<char> short_buffer(31, 0);
    // After this failure length tells how far the encoder got. The third string ends at byte 25,
    // alignment moves the position to 28, and the 3 bytes left cannot hold the 4 of stopNumber.
    length = 31;
    EXPECT_EQ(FALSE, WreckCodec_serialize_to_cdr_buffer(short_buffer.data(), &length, &empty.a));
    EXPECT_EQ(28u, length);
}

TEST(CdrBufferTest, WorkedExampleEncodesToItsGoldenBytes)
{
    ExampleAccident example;
    std::vector<unsigned char> buffer(40, 0);
    // Length is the capacity on the way in and the bytes used on the way out, 40 and 36 here. The
    // buffer is cut to that before the comparison, because vectors of different sizes are unequal.
    unsigned int length = (unsigned int)buffer.size();
    ASSERT_EQ(TRUE, WreckCodec_serialize_to_cdr_buffer(reinterpret_cast<char *>(buffer.data()), &length,
                                                       &example.a));
    ASSERT_EQ(36u, length);
    buffer.resize(length);
    EXPECT_EQ(example_cdr_le(), buffer);
}

TEST(CdrBufferTest, NullLengthOrNullSampleTouchesNothing)
{
    ExampleAccident example;
    // A nonzero fill makes a stray write visible, even one of zeros. The length is a separate
    // matter: a null sample still sets it to 0.
    std::vector<char> buffer(64, '\xAA');
    const std::vector<char> untouched = buffer;
    EXPECT_EQ(FALSE, WreckCodec_serialize_to_cdr_buffer(buffer.data(), nullptr, &example.a));
    unsigned int length = 64;
    EXPECT_EQ(FALSE, WreckCodec_serialize_to_cdr_buffer(buffer.data(), &length, nullptr));
    EXPECT_EQ(0u, length);
    EXPECT_EQ(untouched, buffer);

    EXPECT_EQ(FALSE, WreckCodec_deserialize_from_cdr_buffer(nullptr, buffer.data(), 64));
    EXPECT_EQ(FALSE, WreckCodec_deserialize_from_cdr_buffer(&example.a, nullptr, 64));
}

TEST(CdrBufferTest, RoundTripGivesEqualMembers)
{
    const std::string longest(255, 'x');
    OwnedAccident example(kExampleTimestamp, kExampleRoute, kExampleVehicle, kExampleStop);
    // The lowest 32-bit value is written as a subtraction because 2147483648 does not fit an int.
    // The route has two-byte UTF-8 characters, which must pass through as plain bytes.
    OwnedAccident largest(longest.c_str(), "\xC3\xA9t\xC3\xA9", longest.c_str(), -2147483647 - 1);
    for (const OwnedAccident *s : {&example, &largest}) {
        // Room for the largest encoding: 4 header bytes, three strings of 4 + 256 bytes, which
        // need no gaps, and 4 for stopNumber, so 4 + 780 + 4 = 788.
        std::vector<char> buffer(788);
        unsigned int length = (unsigned int)buffer.size();
        ASSERT_EQ(TRUE, WreckCodec_serialize_to_cdr_buffer(buffer.data(), &length, &s->a));
        OwnedAccident back("junk", "junk", "junk", 99);
        ASSERT_EQ(TRUE, WreckCodec_deserialize_from_cdr_buffer(&back.a, buffer.data(), length));
        EXPECT_STREQ(s->a.timestamp, back.a.timestamp);
        EXPECT_STREQ(s->a.route, back.a.route);
        EXPECT_STREQ(s->a.vehicle, back.a.vehicle);
        EXPECT_EQ(s->a.stopNumber, back.a.stopNumber);
    }
}

TEST(CdrBufferTest, HeaderIdentifierSelectsByteOrderAndOthersAreRefused)
{
    struct Case {
        unsigned char identifier;
        bool big_endian_body;
        RTIBool accepted;
    };
    // From 0 to 3, even identifiers go with a big-endian body and odd ones with a little-endian
    // body. The body sent with 4 is well formed, so the identifier alone causes the refusal.
    const Case cases[] = {{0, true, TRUE}, {1, false, TRUE}, {2, true, TRUE}, {3, false, TRUE}, {4, false, FALSE}};
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.identifier));
        std::vector<unsigned char> bytes = c.big_endian_body ? example_cdr_be() : example_cdr_le();
        bytes[1] = c.identifier;
        OwnedAccident back;
        EXPECT_EQ(c.accepted, WreckCodec_deserialize_from_cdr_buffer(&back.a, as_chars(bytes),
                                                                     (unsigned int)bytes.size()));
        if (c.accepted) {
            EXPECT_STREQ(kExampleTimestamp, back.a.timestamp);
            EXPECT_STREQ(kExampleRoute, back.a.route);
            EXPECT_STREQ("", back.a.vehicle);
            EXPECT_EQ(5, back.a.stopNumber);
        }
    }
}

TEST(KeyTest, KeyMaximumSizeIsTheWholeSample)
{
    struct Case {
        RTIBool include_encapsulation;
        RTIEncapsulationId id;
        unsigned int alignment;
        unsigned int expected;
    };
    // The body is at most 784: three strings of 260 bytes and 4. Without a header it is aligned
    // from the given position, so starting at 1 adds 3 (787) and at 2 adds 2 (786). With one, the
    // header is aligned to 2 and the body counts afresh after it: at 1 that is 1 + 4 + 784 = 789.
    // Identifier 4 yields 1 when a header is asked for and makes no difference otherwise.
    const Case cases[] = {
        {FALSE, 1, 0, 784}, {TRUE, 1, 0, 788}, {TRUE, 4, 0, 1},   {FALSE, 4, 0, 784},
        {FALSE, 1, 1, 787}, {TRUE, 1, 1, 789}, {FALSE, 0, 2, 786}, {TRUE, 0, 2, 788},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.include_encapsulation << " id " << c.id << " at " << c.alignment);
        EXPECT_EQ(c.expected, WreckCodec_get_serialized_key_max_size(nullptr, c.include_encapsulation, c.id,
                                                                     c.alignment));
        RTIBool overflow = FALSE;
        EXPECT_EQ(c.expected, WreckCodec_get_serialized_key_max_size_ex(nullptr, &overflow, c.include_encapsulation,
                                                                        c.id, c.alignment));
        EXPECT_EQ(FALSE, overflow);
    }
}

// A stream over `bytes` whose position is `offset` bytes in, origin at the start.
RTICdrStream stream_at(std::vector<unsigned char> &bytes, unsigned int offset)
{
    // The stream points into bytes, which must outlive it and not be resized while it is in use.
    RTICdrStream s;
    RTICdrStream_init(&s);
    RTICdrStream_set(&s, reinterpret_cast<char *>(bytes.data()), (unsigned int)bytes.size());
    s._currentPosition += offset;
    return s;
}

TEST(KeyTest, SerializeKeyWritesHeaderThenBodyAlignedAfterItAndRestoresOrigin)
{
    ExampleAccident example;
    // The header starts 2 bytes in: the body must align from the byte after
    // the header (offset 6), not from the buffer's start.
    std::vector<unsigned char> bytes(2 + 36, 0);
    RTICdrStream s = stream_at(bytes, 2);
    ASSERT_EQ(TRUE, WreckCodec_serialize_key(nullptr, &example.a, &s, TRUE, 1, TRUE, nullptr));
    // Alignment is counted from _relativeBuffer. Left behind the header, it would shift the gaps
    // of whatever the caller writes next.
    EXPECT_EQ(s._buffer, s._relativeBuffer);
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin() + 2, bytes.end()), example_cdr_le());

    std::vector<unsigned char> untouched(40, 0);
    RTICdrStream bad = stream_at(untouched, 0);
    EXPECT_EQ(FALSE, WreckCodec_serialize_key(nullptr, &example.a, &bad, TRUE, 4, TRUE, nullptr));
    EXPECT_EQ(bad._buffer, bad._currentPosition);
}

TEST(KeyTest, KeyReadersDecodeWholeSampleAndRestoreOrigin)
{
    std::vector<unsigned char> bytes = example_cdr_be();
    auto check = [](const OwnedAccident &back) {
        EXPECT_STREQ(kExampleTimestamp, back.a.timestamp);
        EXPECT_STREQ(kExampleRoute, back.a.route);
        EXPECT_EQ(5, back.a.stopNumber);
    };
    {
        SCOPED_TRACE("deserialize_key_sample");
        OwnedAccident back;
        RTICdrStream s = stream_at(bytes, 0);
        EXPECT_EQ(TRUE, WreckCodec_deserialize_key_sample(nullptr, &back.a, &s, TRUE, TRUE, nullptr));
        EXPECT_EQ(s._buffer, s._relativeBuffer);
        check(back);
    }
    {
        SCOPED_TRACE("deserialize_key");
        OwnedAccident back;
        Accident *target = &back.a;
        // 7 is neither TRUE nor FALSE, and the unassignable flag is set beforehand, so the checks
        // below can tell an untouched value from a written one: the flag must be cleared and drop
        // left alone.
        RTIBool drop = 7;
        RTICdrStream s = stream_at(bytes, 0);
        s._xTypesState.unassignable = TRUE;
        EXPECT_EQ(TRUE, WreckCodec_deserialize_key(nullptr, &target, &drop, &s, TRUE, TRUE, nullptr));
        EXPECT_EQ(FALSE, s._xTypesState.unassignable);
        EXPECT_EQ(7, drop);
        EXPECT_EQ(s._buffer, s._relativeBuffer);
        check(back);
    }
    {
        SCOPED_TRACE("serialized_sample_to_key");
        OwnedAccident back;
        RTICdrStream s = stream_at(bytes, 0);
        EXPECT_EQ(TRUE, WreckCodec_serialized_sample_to_key(nullptr, &back.a, &s, TRUE, TRUE, nullptr));
        EXPECT_EQ(s._buffer, s._relativeBuffer);
        check(back);
        EXPECT_EQ(FALSE, WreckCodec_serialized_sample_to_key(nullptr, &back.a, nullptr, TRUE, TRUE, nullptr));
    }
    {
        SCOPED_TRACE("identifier 4");
        // This changes the buffer that the blocks above share, so it has to come last. The second
        // reader gets a fresh stream, as the first may have moved its position.
        bytes[1] = 4;
        OwnedAccident back;
        RTICdrStream s = stream_at(bytes, 0);
        EXPECT_EQ(FALSE, WreckCodec_deserialize_key_sample(nullptr, &back.a, &s, TRUE, TRUE, nullptr));
        RTICdrStream s2 = stream_at(bytes, 0);
        EXPECT_EQ(FALSE, WreckCodec_serialized_sample_to_key(nullptr, &back.a, &s2, TRUE, TRUE, nullptr));
    }
}

} // namespace
