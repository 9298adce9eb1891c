// The dynamic-data facility on its own: samples made from a type code, the
// decoder of CDR buffers (outside input: refused when malformed, never read
// past its end) and the print-format checks.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Accident.h"
#include "accident_example.h"
#include "dds_log.h"
#include "dynamic_data.h"

namespace {

// A dynamic Accident, deleted on scope exit.
struct Dynamic {
    // Owned by this object; copying is disabled because two owners would delete the same sample
    // twice.
    DDS_DynamicData *data;
    explicit Dynamic(const DDS_DynamicDataProperty_t &property = DDS_DYNAMIC_DATA_PROPERTY_DEFAULT)
        : data(DDS_DynamicData_new(Accident_get_typecode(), &property))
    {
    }
    ~Dynamic() { DDS_DynamicData_delete(data); }
    Dynamic(const Dynamic &) = delete;
    Dynamic &operator=(const Dynamic &) = delete;

    // Decodes a copy of `bytes` in a block of exactly their size, so that
    // any read past the end is a heap overrun that the sanitizer reports.
    DDS_ReturnCode_t decode(const std::vector<unsigned char> &bytes, std::size_t length)
    {
        std::unique_ptr<char[]> exact(new char[length ? length : 1]);
        // length must not exceed the size of bytes, as the copy takes that many from its start.
        std::copy(bytes.begin(), bytes.begin() + (std::ptrdiff_t)length, exact.get());
        return DDS_DynamicData_from_cdr_buffer(data, exact.get(), (DDS_UnsignedLong)length);
    }
    DDS_ReturnCode_t decode(const std::vector<unsigned char> &bytes) { return decode(bytes, bytes.size()); }

    nlohmann::json members() const
    {
        const DDS_PrintFormat json{DDS_JSON_PRINT_FORMAT, false, false, false};
        DDS_UnsignedLong size = 0;
        EXPECT_EQ(DDS_RETCODE_OK, DDS_DynamicDataFormatter_to_string_w_format(data, nullptr, &size, &json));
        std::string text(size, '\0');
        EXPECT_EQ(DDS_RETCODE_OK, DDS_DynamicDataFormatter_to_string_w_format(data, text.data(), &size, &json));
        // The size counts the terminating zero: 63 for the 62 characters of the worked example.
        text.resize(size - 1);
        return nlohmann::json::parse(text);
    }
};

nlohmann::json accident_json(const std::string &timestamp, const std::string &route, const std::string &vehicle,
                             DDS_Long stop)
{
    // JSON objects compare by name and value, so a comparison with this does not test the order of
    // members in the text.
    return {{"timestamp", timestamp}, {"route", route}, {"vehicle", vehicle}, {"stopNumber", stop}};
}

// A little-endian Accident body behind a CDR_LE header, built field by field.
struct LeBuffer {
    std::vector<unsigned char> bytes{0x00, 0x01, 0x00, 0x00}; // identifier 1, options 0
    // Aligns before writing rather than after, so a string has no gap behind it until another
    // number follows: string("v") gives 02 00 00 00 76 00, and the next u32 first adds two zeros.
    LeBuffer &u32(std::uint32_t v)
    {
        while ((bytes.size() - 4) % 4) bytes.push_back(0); // gap, counted from the header's end
        for (int i = 0; i < 4; ++i) bytes.push_back((unsigned char)(v >> (8 * i)));
        return *this;
    }
    LeBuffer &chars(const std::string &s, bool zero = true)
    {
        bytes.insert(bytes.end(), s.begin(), s.end());
        if (zero) bytes.push_back(0);
        return *this;
    }
    // The length counts the terminating zero, so "v" has length 2.
    LeBuffer &string(const std::string &s) { return u32((std::uint32_t)s.size() + 1).chars(s); }
};

TEST(DynamicDataTest, DecodesEveryIdentifierInItsByteOrderIgnoringTrailingBytes)
{
    struct Case {
        unsigned char identifier;
        bool big_endian;
    };
    for (const Case c : {Case{0, true}, Case{1, false}, Case{2, true}, Case{3, false}}) {
        SCOPED_TRACE(int(c.identifier));
        std::vector<unsigned char> bytes = c.big_endian ? example_cdr_be() : example_cdr_le();
        bytes[1] = c.identifier;
        bytes.insert(bytes.end(), {0xDE, 0xAD, 0xBE, 0xEF}); // padding after the last member
        Dynamic d;
        ASSERT_NE(nullptr, d.data);
        ASSERT_EQ(DDS_RETCODE_OK, d.decode(bytes));
        EXPECT_EQ(accident_json("08:15", "R7", "", 5), d.members());
    }
}

TEST(DynamicDataTest, StringLengthsAtTheirLimits)
{
    const std::string longest(255, 'y');
    Dynamic d;
    // Length 0 (an absent string) reads as empty; 255 characters are the bound.
    LeBuffer at_bound;
    // The timestamp is a bare length 0 with no bytes after it, the route has length 256 with its
    // zero, and -7 goes out as 0xFFFFFFF9.
    at_bound.u32(0).string(longest).string("v").u32((std::uint32_t)-7);
    ASSERT_EQ(DDS_RETCODE_OK, d.decode(at_bound.bytes));
    EXPECT_EQ(accident_json("", longest, "v", -7), d.members());

    LeBuffer over_bound; // length 257 with all its bytes present
    // The later members are well formed too, so the bound itself causes the refusal and not a
    // buffer that ends early.
    over_bound.string(longest + "y").string("").string("").u32(1);
    EXPECT_EQ(DDS_RETCODE_ERROR, d.decode(over_bound.bytes));
    EXPECT_EQ(accident_json("", longest, "v", -7), d.members()) << "a refused buffer leaves the sample as it was";
}

struct Malformed {
    const char *what;
    std::vector<unsigned char> bytes;
};

// Overwrites bytes of the worked example in place; offset plus patch must stay within its 36
// bytes, as the copy does not extend it.
std::vector<unsigned char> example_with(std::size_t offset, std::vector<unsigned char> patch)
{
    std::vector<unsigned char> bytes = example_cdr_le();
    std::copy(patch.begin(), patch.end(), bytes.begin() + (std::ptrdiff_t)offset);
    return bytes;
}

TEST(DynamicDataTest, RefusesMalformedBuffers)
{
    // Offset 13 is the timestamp's zero, 16 the route length and 24 the vehicle length. Identifier
    // 0x0100 has a low byte that would be valid alone, so both bytes must be looked at. Length
    // 0xFFFFFFFF would wrap a 32-bit end position: 28 + 0xFFFFFFFF gives 27, which looks inside
    // the buffer. The bytes 01 01 00 00 are 257 in little-endian order.
    const Malformed cases[] = {
        {"identifier 4", example_with(0, {0x00, 0x04})},
        {"identifier 0x0100", example_with(0, {0x01, 0x00})},
        {"vehicle length 0xFFFFFFFF", example_with(24, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"route length 257, past the buffer", example_with(16, {0x01, 0x01, 0x00, 0x00})},
        {"timestamp without its zero", example_with(13, {'X'})},
    };
    for (const Malformed &c : cases) {
        SCOPED_TRACE(c.what);
        Dynamic d;
        EXPECT_EQ(DDS_RETCODE_ERROR, d.decode(c.bytes));
    }
}

TEST(DynamicDataTest, RefusesTheExampleCutAtEveryOffset)
{
    const std::vector<unsigned char> bytes = example_cdr_le();
    // Lengths 0 to 35 cut the header, the length words, the texts, the gaps and stopNumber; 36 is
    // the whole example and is left out. Because decode() copies into a block of the cut length, a
    // read beyond the cut is an overrun even though bytes holds more.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        Dynamic d;
        EXPECT_EQ(DDS_RETCODE_ERROR, d.decode(bytes, length));
    }
}

TEST(DynamicDataTest, RefusalIsReportedWithItsPlaceAtWarningLevel)
{
    struct Capture {
        std::string text;
        static void sink(const char *context, const char *message, void *user)
        {
            static_cast<Capture *>(user)->text += std::string(context) + ": " + message;
        }
    } capture;
    // The mask is global, so it is saved and put back for later tests. The check before that is an
    // EXPECT, which goes on after a failure; an ASSERT would return with the mask and the sink
    // still set.
    const unsigned int saved_mask = DDSLog_g_instrumentationMask;
    DDSLog_g_instrumentationMask |= RTI_LOG_BIT_WARN;
    RTILog_setSink(&Capture::sink, &capture);
    Dynamic d;
    EXPECT_EQ(DDS_RETCODE_ERROR, d.decode(example_with(24, {0xFF, 0xFF, 0xFF, 0xFF})));
    // The sink must go before capture does, since the log would otherwise keep a pointer to a dead
    // local.
    RTILog_setSink(nullptr, nullptr);
    DDSLog_g_instrumentationMask = saved_mask;
    // Byte 28 is the position after the vehicle length, which occupies 24 to 27, not that of the
    // length itself.
    EXPECT_EQ("DDS_DynamicData_from_cdr_buffer: malformed CDR buffer at byte 28: string longer than its bound\n",
              capture.text);
}

TEST(DynamicDataTest, BufferMaxSizeOfTheProperty)
{
    const std::vector<unsigned char> bytes = example_cdr_le(); // 36 bytes
    // The limit applies to the length handed to the decoder, 36: a limit one lower refuses with a
    // code of its own, and an equal limit accepts.
    Dynamic small(DDS_DynamicDataProperty_t{35});
    EXPECT_EQ(DDS_RETCODE_OUT_OF_RESOURCES, small.decode(bytes));
    Dynamic exact(DDS_DynamicDataProperty_t{36});
    EXPECT_EQ(DDS_RETCODE_OK, exact.decode(bytes));
}

TEST(DynamicDataTest, RefusesTypesItCannotHoldAndNullArguments)
{
    // A structure with a member of a kind the facility does not hold.
    DDS_TypeCode_Member member{};
    member._data._name = "speed";
    member._data._representation._typeCode = &DDS_g_tc_double;
    DDS_TypeCode with_double{};
    // Kind, name and member count are filled in, so that the member's double is what the type is
    // refused for.
    with_double._data._kind = DDS_TK_STRUCT;
    with_double._data._name = "Fast";
    with_double._data._memberCount = 1;
    with_double._data._members = &member;

    EXPECT_EQ(nullptr, DDS_DynamicData_new(nullptr, &DDS_DYNAMIC_DATA_PROPERTY_DEFAULT));
    EXPECT_EQ(nullptr, DDS_DynamicData_new(Accident_get_typecode(), nullptr));
    EXPECT_EQ(nullptr, DDS_DynamicData_new(&DDS_g_tc_long, &DDS_DYNAMIC_DATA_PROPERTY_DEFAULT));
    EXPECT_EQ(nullptr, DDS_DynamicData_new(&with_double, &DDS_DYNAMIC_DATA_PROPERTY_DEFAULT));

    Dynamic d;
    const std::vector<unsigned char> bytes = example_cdr_le();
    EXPECT_EQ(DDS_RETCODE_BAD_PARAMETER, DDS_DynamicData_from_cdr_buffer(nullptr, as_chars(bytes), 36));
    EXPECT_EQ(DDS_RETCODE_BAD_PARAMETER, DDS_DynamicData_from_cdr_buffer(d.data, nullptr, 36));
    DDS_UnsignedLong size = 0;
    const DDS_PrintFormat format{DDS_DEFAULT_PRINT_FORMAT, true, false, true};
    EXPECT_EQ(DDS_RETCODE_BAD_PARAMETER, DDS_DynamicDataFormatter_to_string_w_format(nullptr, nullptr, &size, &format));
    EXPECT_EQ(DDS_RETCODE_BAD_PARAMETER, DDS_DynamicDataFormatter_to_string_w_format(d.data, nullptr, nullptr, &format));
    EXPECT_EQ(DDS_RETCODE_BAD_PARAMETER, DDS_DynamicDataFormatter_to_string_w_format(d.data, nullptr, &size, nullptr));
    // Deleting null must be harmless; the destructor of Dynamic depends on it when creation gives
    // null.
    DDS_DynamicData_delete(nullptr);
}

TEST(DynamicDataTest, PrintFormatFromProperty)
{
    // Kind and the two flags expected to be true start with other values, so the conversion has to
    // write them.
    DDS_PrintFormat format{DDS_DEFAULT_PRINT_FORMAT, false, false, false};
    const DDS_PrintFormatProperty xml{DDS_XML_PRINT_FORMAT, 2, 0, 1}; // any nonzero flag is true
    ASSERT_EQ(DDS_RETCODE_OK, DDS_PrintFormatProperty_to_print_format(&xml, &format));
    EXPECT_EQ(DDS_XML_PRINT_FORMAT, format.kind);
    EXPECT_TRUE(format.pretty_print);
    EXPECT_FALSE(format.enum_as_int);
    EXPECT_TRUE(format.include_root_elements);

    DDS_PrintFormatProperty unknown = DDS_PRINT_FORMAT_PROPERTY_DEFAULT;
    unknown.kind = static_cast<DDS_PrintFormatKind>(3);
    EXPECT_EQ(DDS_RETCODE_BAD_PARAMETER, DDS_PrintFormatProperty_to_print_format(&unknown, &format));
    EXPECT_EQ(DDS_XML_PRINT_FORMAT, format.kind) << "a refused property leaves the format as it was";
    EXPECT_EQ(DDS_RETCODE_BAD_PARAMETER, DDS_PrintFormatProperty_to_print_format(nullptr, &format));
    EXPECT_EQ(DDS_RETCODE_BAD_PARAMETER, DDS_PrintFormatProperty_to_print_format(&xml, nullptr));
}

} // namespace
