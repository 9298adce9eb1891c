// Accident record functions and type code.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Accident.h"
#include "dds_heap.h"
#include "accident_example.h"

TEST(AccidentRecord, InitialiseGivesEmptyBuffersThatHold255Characters)
{
    OwnedAccident a;
    EXPECT_STREQ(a.a.timestamp, "");
    EXPECT_STREQ(a.a.route, "");
    EXPECT_STREQ(a.a.vehicle, "");
    EXPECT_EQ(a.a.stopNumber, 0);
    // The longest text that fits: 255 characters and the zero fill a 256-byte buffer. One more is
    // refused, as the copy test below shows.
    std::string s255(255, 'z');
    OwnedAccident src(s255.c_str(), s255.c_str(), s255.c_str(), 3);
    EXPECT_TRUE(Accident_copy(&a.a, &src.a));
    EXPECT_EQ(s255, a.a.vehicle);
}

TEST(AccidentRecord, InitialiseWithoutMemoryEmptiesInPlaceAndOnlyTheLowestByteCounts)
{
    // With allocation switched off, null strings stay null and stopNumber is still reset. Nothing
    // is allocated, so bare needs no finalize.
    Accident bare{};
    bare.stopNumber = 4;
    EXPECT_TRUE(Accident_initialize_ex(&bare, TRUE, FALSE));
    EXPECT_EQ(bare.timestamp, nullptr);
    EXPECT_EQ(bare.stopNumber, 0);

    OwnedAccident a("t", "r", "v", 8);
    // Keeps the addresses to show that initializing without allocation empties the existing
    // buffers in place and does not replace them.
    char *const buffers[] = {a.a.timestamp, a.a.route, a.a.vehicle};
    EXPECT_TRUE(Accident_initialize_ex(&a.a, TRUE, 256));  // 256 & 0xFF == 0: no allocation
    EXPECT_EQ(a.a.timestamp, buffers[0]);
    EXPECT_EQ(a.a.route, buffers[1]);
    EXPECT_EQ(a.a.vehicle, buffers[2]);
    EXPECT_STREQ(a.a.route, "");
    EXPECT_EQ(a.a.stopNumber, 0);

    EXPECT_FALSE(Accident_initialize_w_params(nullptr, &DDS_TYPE_ALLOCATION_PARAMS_DEFAULT));
    EXPECT_FALSE(Accident_initialize_w_params(&a.a, nullptr));
}

// Members are copied in declaration order with stopNumber last, and a failure does not undo the
// earlier ones. A failed copy can therefore leave the target part new, part old.
TEST(AccidentRecord, CopyStopsAtTheFirstStringThatCannotBeCopied)
{
    std::string s256(256, 'q');
    struct Case {
        const char *what;
        int bad_member;  // 0 timestamp, 1 route, 2 vehicle
        const char *bad_value;
    } cases[] = {
        {"256 characters in route", 1, s256.c_str()},
        {"NULL vehicle", 2, nullptr},
        {"NULL timestamp", 0, nullptr},
    };
    for (const Case &c : cases) {
        OwnedAccident dst("old-t", "old-r", "old-v", 1);
        OwnedAccident src("new-t", "new-r", "new-v", 2);
        // Pointers to the members, so that a case can swap in its bad value by index.
        char **members[] = {&src.a.timestamp, &src.a.route, &src.a.vehicle};
        // The original pointer must be back before src goes out of scope, since its destructor
        // finalizes the record and would otherwise be handed memory that the record does not own.
        char *saved = *members[c.bad_member];
        *members[c.bad_member] = const_cast<char *>(c.bad_value);
        EXPECT_FALSE(Accident_copy(&dst.a, &src.a)) << c.what;
        *members[c.bad_member] = saved;
        const char *dst_members[] = {dst.a.timestamp, dst.a.route, dst.a.vehicle};
        const char *olds[] = {"old-t", "old-r", "old-v"};
        const char *news[] = {"new-t", "new-r", "new-v"};
        // Members before the bad one are new, the rest old. With route bad (1), the target holds
        // new-t, old-r, old-v.
        for (int i = 0; i < 3; ++i) EXPECT_STREQ(dst_members[i], i < c.bad_member ? news[i] : olds[i]) << c.what;
        EXPECT_EQ(dst.a.stopNumber, 1) << c.what;
    }

    // Into a record without buffers: refused at timestamp, nothing changes.
    Accident bare{};
    bare.stopNumber = 6;
    OwnedAccident src("a", "b", "c", 2);
    EXPECT_FALSE(Accident_copy(&bare, &src.a));
    EXPECT_EQ(bare.timestamp, nullptr);
    EXPECT_EQ(bare.stopNumber, 6);
    EXPECT_FALSE(Accident_copy(nullptr, &src.a));
}

TEST(AccidentRecord, FinaliseReleasesOnceAndKeepsTheStopNumber)
{
    Accident a{};
    ASSERT_TRUE(Accident_initialize(&a));
    a.stopNumber = 12;
    Accident_finalize(&a);
    // Finalize nulls the string pointers, which is what lets the second call below find nothing
    // left to release. stopNumber is no resource and keeps its value.
    EXPECT_EQ(a.timestamp, nullptr);
    EXPECT_EQ(a.vehicle, nullptr);
    EXPECT_EQ(a.stopNumber, 12);
    Accident_finalize(&a);
    Accident_finalize_ex(nullptr, TRUE);
    EXPECT_EQ(a.stopNumber, 12);

    OwnedAccident b("x", "y", "z", 3);
    // The record has no optional members, so this call must leave the ordinary strings alone.
    Accident_finalize_optional_members(&b.a, TRUE);
    EXPECT_STREQ(b.a.route, "y");
}

TEST(AccidentRecord, TypeCodeDescribesTheRecord)
{
    DDS_TypeCode *tc = Accident_get_typecode();
    // Repeated calls hand out the same object, so callers may compare type codes by address and
    // must not free them.
    ASSERT_EQ(tc, Accident_get_typecode());
    const RTICdrTypeCode &t = tc->_data;
    EXPECT_EQ(t._kind, (DDS_UnsignedLong)DDS_TK_STRUCT);
    EXPECT_EQ(DDS_TypeCode_extensibility_of(tc), DDS_EXTENSIBLE_EXTENSIBILITY);
    EXPECT_STREQ(t._name, AccidentTYPENAME);
    EXPECT_STREQ(t._name, "Accident");
    EXPECT_EQ(t._default_index, -1);
    ASSERT_EQ(t._memberCount, 4u);
    const char *names[] = {"timestamp", "route", "vehicle", "stopNumber"};
    for (unsigned int i = 0; i < 4; ++i) {
        const RTICdrTypeCodeMember &m = t._members[i]._data;
        EXPECT_STREQ(m._name, names[i]);
        // Member ids follow the declaration order, 0 for timestamp to 3 for stopNumber, so
        // reordering the members changes their ids.
        EXPECT_EQ(m._representation._pid, (DDS_Long)i);
        EXPECT_EQ(m._memberFlags, 2);
        EXPECT_EQ(m._bits, -1);
        EXPECT_EQ(m._visibility, 1);
        ASSERT_NE(m._representation._typeCode, nullptr);
        if (i < 3) {
            EXPECT_EQ(m._representation._typeCode->_data._kind, (DDS_UnsignedLong)DDS_TK_STRING);
            // The bound counts characters without the closing zero, hence 255 here and 256 bytes
            // in the buffers.
            EXPECT_EQ(m._representation._typeCode->_data._maximumLength, 255u);
        }
    }
    EXPECT_EQ(t._members[3]._data._representation._typeCode, &DDS_g_tc_long);
    // Three separate string type codes.
    EXPECT_NE(t._members[0]._data._representation._typeCode, t._members[1]._data._representation._typeCode);
}
