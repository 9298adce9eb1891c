// The Position record functions and type code.
#include <gtest/gtest.h>

#include <string>

#include "Position.h"
#include "position_sample.h"

// One destination goes through copy, reset, refused copy and two finalise calls, in that order
// because each stage starts from the buffers the stage before it left behind.
TEST(PositionRecord, InitialiseCopyAndFinaliseReachAllEightMembers)
{
    OwnedPosition dst;
    for (const char *s : {dst.p.timestamp, dst.p.route, dst.p.vehicle, dst.p.trafficConditions}) {
        ASSERT_NE(s, nullptr);
        EXPECT_STREQ(s, "");
    }
    for (DDS_Long v : {dst.p.stopNumber, dst.p.numStops, dst.p.timeBetweenStops, dst.p.fillInRatio}) EXPECT_EQ(v, 0);

    // Copies go into the buffers that are there, which hold 255 characters.
    const std::string s255(255, 'z');
    // 255 characters and the terminating zero fill a 256-byte buffer exactly, the longest value
    // that the constructor's strcpy has room for.
    OwnedPosition src(s255.c_str(), "r", "v", 1, 2, 3, s255.c_str(), 4);
    // The addresses are taken before the copy. Equal text alone would not show whether a buffer
    // had been swapped for a new one.
    char *const buffers[] = {dst.p.timestamp, dst.p.route, dst.p.vehicle, dst.p.trafficConditions};
    ASSERT_TRUE(Position_copy(&dst.p, &src.p));
    expect_same_position(src.p, dst.p);
    EXPECT_EQ(buffers[0], dst.p.timestamp);
    EXPECT_EQ(buffers[3], dst.p.trafficConditions);

    // Emptied in place: the buffers stay, every member is empty again.
    ASSERT_TRUE(Position_initialize_ex(&dst.p, FALSE, FALSE));
    EXPECT_EQ(buffers[3], dst.p.trafficConditions);
    OwnedPosition fresh;
    expect_same_position(fresh.p, dst.p);

    // A NULL string on either side is refused.
    char *tc = src.p.trafficConditions;
    // The real pointer waits in tc and is put back after the check, because the destructor of src
    // has to finalise the buffer it allocated.
    src.p.trafficConditions = nullptr;
    EXPECT_FALSE(Position_copy(&dst.p, &src.p));
    src.p.trafficConditions = tc;

    Position_finalize_optional_members(&dst.p, TRUE);
    EXPECT_EQ(buffers[3], dst.p.trafficConditions);
    // This clears all four pointers, and the destructor of dst then finalises the same record
    // again, so finalising has to accept strings that are already null.
    Position_finalize_ex(&dst.p, TRUE);
    for (const char *s : {dst.p.timestamp, dst.p.route, dst.p.vehicle, dst.p.trafficConditions}) EXPECT_EQ(s, nullptr);
}

TEST(PositionRecord, TypeCodeDescribesTheEightMembersInOrder)
{
    DDS_TypeCode *tc = Position_get_typecode();
    // Both calls must return the same address: the type code is one shared object, not a new one
    // per call.
    ASSERT_EQ(tc, Position_get_typecode());
    EXPECT_STREQ(tc->_data._name, "Position");
    EXPECT_EQ(tc->_data._kind, (DDS_UnsignedLong)DDS_TK_STRUCT);
    // A fatal check, because the loop below indexes eight members and must not run over a shorter
    // table.
    ASSERT_EQ(tc->_data._memberCount, 8u);
    const struct {
        const char *name;
        DDS_TCKind kind;
    } expected[] = {
        {"timestamp", DDS_TK_STRING}, {"route", DDS_TK_STRING},         {"vehicle", DDS_TK_STRING},
        {"stopNumber", DDS_TK_LONG},  {"numStops", DDS_TK_LONG},        {"timeBetweenStops", DDS_TK_LONG},
        {"trafficConditions", DDS_TK_STRING}, {"fillInRatio", DDS_TK_LONG},
    };
    for (unsigned int i = 0; i < 8; ++i) {
        const RTICdrTypeCodeMember &m = tc->_data._members[i]._data;
        EXPECT_STREQ(m._name, expected[i].name);
        // Member ids follow the position from 0, so stopNumber has id 3 and fillInRatio id 7.
        EXPECT_EQ(m._representation._pid, (DDS_Long)i);
        const RTICdrTypeCode &type = m._representation._typeCode->_data;
        EXPECT_EQ(type._kind, (DDS_UnsignedLong)expected[i].kind) << m._name;
        if (expected[i].kind == DDS_TK_STRING) {
            EXPECT_EQ(type._maximumLength, 255u) << m._name;
        }
    }
    EXPECT_STREQ(PositionTYPENAME, "Position");
}
