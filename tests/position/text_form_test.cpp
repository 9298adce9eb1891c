// A Position as text in the default, XML and JSON forms: the text is made
// from the record's type code alone, so it shows the eight members in their
// order, with their names and kinds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlaceCodec_buffers.h"
#include "position_sample.h"

namespace {

// Makes the text in two calls: the first has no buffer and only obtains the size, the second fills
// a buffer of that size. The size counts the terminating zero, which is why the last character is
// checked.
std::string text_of(const Position &p, DDS_PrintFormatKind kind, bool pretty)
{
    const DDS_PrintFormatProperty property{kind, DDS_Boolean(pretty), DDS_BOOLEAN_FALSE, DDS_BOOLEAN_TRUE};
    DDS_UnsignedLong size = 0;
    EXPECT_EQ(DDS_RETCODE_OK, PlaceCodec_data_to_string(&p, nullptr, &size, &property));
    // The filler is not zero, so a zero in the last place can only have been written by the second
    // call.
    std::vector<char> str(size, '\x7F');
    EXPECT_EQ(DDS_RETCODE_OK, PlaceCodec_data_to_string(&p, str.data(), &size, &property));
    EXPECT_EQ('\0', str.back());
    // Building from the pointer stops at the first zero, so a terminator written too early
    // shortens the result and fails the caller's comparison.
    return std::string(str.data());
}

} // namespace

TEST(PositionTextForm, WorkedExampleInEachForm)
{
    struct Case {
        DDS_PrintFormatKind kind;
        bool pretty;
        const char *expected;
    } cases[] = {
        {DDS_DEFAULT_PRINT_FORMAT, true,
         "Position:\n"
         "   timestamp: \"08:15:30\"\n"
         "   route: \"7\"\n"
         "   vehicle: \"BUS-42\"\n"
         "   stopNumber: 3\n"
         "   numStops: 10\n"
         "   timeBetweenStops: 90\n"
         "   trafficConditions: \"heavy\"\n"
         "   fillInRatio: 75\n"},
        {DDS_XML_PRINT_FORMAT, true,
         "<Position>\n"
         "   <timestamp>08:15:30</timestamp>\n"
         "   <route>7</route>\n"
         "   <vehicle>BUS-42</vehicle>\n"
         "   <stopNumber>3</stopNumber>\n"
         "   <numStops>10</numStops>\n"
         "   <timeBetweenStops>90</timeBetweenStops>\n"
         "   <trafficConditions>heavy</trafficConditions>\n"
         "   <fillInRatio>75</fillInRatio>\n"
         "</Position>\n"},
        {DDS_JSON_PRINT_FORMAT, false,
         "{\"Position\":{\"timestamp\":\"08:15:30\",\"route\":\"7\",\"vehicle\":\"BUS-42\",\"stopNumber\":3,"
         "\"numStops\":10,\"timeBetweenStops\":90,\"trafficConditions\":\"heavy\",\"fillInRatio\":75}}"},
    };
    ExamplePosition example;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " pretty " << c.pretty);
        // One side is a std::string, so this compares the characters and not the addresses.
        EXPECT_EQ(c.expected, text_of(example.p, c.kind, c.pretty));
    }
}

TEST(PositionTextForm, NullStringsPrintAsEmptyAndLimitsSurvive)
{
    // Value-initialised without Position_initialize, so all four string pointers are null and
    // there is nothing to finalise afterwards.
    Position absent{};
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, and the minus sign is
    // not part of the literal.
    absent.stopNumber = -2147483647 - 1;
    absent.fillInRatio = 2147483647;
    EXPECT_EQ("{\"Position\":{\"timestamp\":\"\",\"route\":\"\",\"vehicle\":\"\",\"stopNumber\":-2147483648,"
              "\"numStops\":0,\"timeBetweenStops\":0,\"trafficConditions\":\"\",\"fillInRatio\":2147483647}}",
              text_of(absent, DDS_JSON_PRINT_FORMAT, false));

    // 255 characters in every string: the type code's bound admits them.
    const std::string s255(255, 'x');
    OwnedPosition full(s255.c_str(), s255.c_str(), s255.c_str(), 1, 2, 3, s255.c_str(), 4);
    // Without pretty printing the default form separates members with a comma and a space on one
    // line. Finding the last string together with the integer after it shows that more than 1000
    // characters of string data did not cut the text short.
    const std::string text = text_of(full.p, DDS_DEFAULT_PRINT_FORMAT, false);
    EXPECT_NE(std::string::npos, text.find("trafficConditions: \"" + s255 + "\", fillInRatio: 4")) << text;
}
