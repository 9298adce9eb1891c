// Whole-sample buffers that once made the decoder read past the end of its
// input: a last string with fewer than 16 bytes after its characters was
// copied in 16-byte blocks. Each buffer is read from an exactly sized heap
// copy (so the sanitizer build sees any read past it); one that is accepted
// is encoded again, into exactly the size reported, and read back from an
// exactly sized copy to the same sample.
#include <gtest/gtest.h>

#include <vector>

#include "PlaceCodec_buffers.h"
#include "position_sample.h"

using vt::record_test::Bytes;

TEST(PositionCdrBufferFindings, BuffersEndingCloseAfterAStringDecodeWithinThemselves)
{
    struct Case {
        const char *name;
        Bytes bytes;
    };
    const std::vector<Case> cases = {
        // A header alone: every member empty, and its encoding ends with the
        // one-byte `trafficConditions` 7 bytes before the end.
        {"big-endian header, options 0x20, no body", {0x00, 0x00, 0x00, 0x20}},
        {"little-endian header, options 0x3B30, no body", {0x00, 0x01, 0x3B, 0x30}},
        {"worked example, little-endian", kExampleLE},
        {"worked example, big-endian", kExampleBE},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<char> in(c.bytes.begin(), c.bytes.end());
        OwnedPosition first;
        ASSERT_TRUE(PlaceCodec_deserialize_from_cdr_buffer(&first.p, in.data(), (unsigned int)in.size()));

        unsigned int size = 0;
        ASSERT_TRUE(PlaceCodec_serialize_to_cdr_buffer(nullptr, &size, &first.p));
        std::vector<char> out(size);
        ASSERT_TRUE(PlaceCodec_serialize_to_cdr_buffer(out.data(), &size, &first.p));
        ASSERT_EQ(out.size(), size);
        OwnedPosition back;
        ASSERT_TRUE(PlaceCodec_deserialize_from_cdr_buffer(&back.p, out.data(), size));
        expect_same_position(first.p, back.p);
    }
}
