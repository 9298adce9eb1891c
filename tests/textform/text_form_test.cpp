// An Accident as text in the default, XML and JSON forms, the size rules of
// the text, and the release of everything made on every path.
#include <gtest/gtest.h>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "WreckCodec_buffers.h"
#include "accident_example.h"
#include "dds_heap.h"
#include "dds_log.h"

namespace {

DDS_PrintFormatProperty property_of(DDS_PrintFormatKind kind, bool pretty, bool root)
{
    return DDS_PrintFormatProperty{kind, DDS_Boolean(pretty), DDS_BOOLEAN_FALSE, DDS_Boolean(root)};
}

// The text through a size query and a buffer of exactly the size needed.
std::string text_of(const Accident &a, const DDS_PrintFormatProperty &property)
{
    // The first call has no buffer and gives the size with the terminating zero; the second takes
    // that same size as its capacity.
    DDS_UnsignedLong size = 0;
    EXPECT_EQ(DDS_RETCODE_OK, WreckCodec_data_to_string(&a, nullptr, &size, &property));
    // The fill is not zero, so a zero found in the last byte was written by the call. The returned
    // string stops at the first zero, so an earlier one would shorten the text and fail the
    // caller's comparison.
    std::vector<char> str(size, '\x7F');
    EXPECT_EQ(DDS_RETCODE_OK, WreckCodec_data_to_string(&a, str.data(), &size, &property));
    EXPECT_EQ('\0', str.back());
    return std::string(str.data());
}

struct FormCase {
    DDS_PrintFormatKind kind;
    bool pretty;
    bool root;
    const char *expected;
};

TEST(TextFormTest, WorkedExampleInEveryForm)
{
    // Three kinds with pretty and root on and off make 12 rows. Pretty text indents by 3 spaces a
    // level and ends in a line feed; compact text has no line feed at all. Leaving out the root
    // removes a level, but JSON keeps its outer braces, so its members stay at 3 spaces where the
    // default and XML forms go to column 0.
    const FormCase cases[] = {
        {DDS_DEFAULT_PRINT_FORMAT, true, true,
         "Accident:\n"
         "   timestamp: \"08:15\"\n"
         "   route: \"R7\"\n"
         "   vehicle: \"\"\n"
         "   stopNumber: 5\n"},
        {DDS_DEFAULT_PRINT_FORMAT, true, false,
         "timestamp: \"08:15\"\n"
         "route: \"R7\"\n"
         "vehicle: \"\"\n"
         "stopNumber: 5\n"},
        {DDS_DEFAULT_PRINT_FORMAT, false, true,
         "Accident: timestamp: \"08:15\", route: \"R7\", vehicle: \"\", stopNumber: 5"},
        {DDS_DEFAULT_PRINT_FORMAT, false, false, "timestamp: \"08:15\", route: \"R7\", vehicle: \"\", stopNumber: 5"},
        {DDS_XML_PRINT_FORMAT, true, true,
         "<Accident>\n"
         "   <timestamp>08:15</timestamp>\n"
         "   <route>R7</route>\n"
         "   <vehicle></vehicle>\n"
         "   <stopNumber>5</stopNumber>\n"
         "</Accident>\n"},
        {DDS_XML_PRINT_FORMAT, true, false,
         "<timestamp>08:15</timestamp>\n"
         "<route>R7</route>\n"
         "<vehicle></vehicle>\n"
         "<stopNumber>5</stopNumber>\n"},
        {DDS_XML_PRINT_FORMAT, false, true,
         "<Accident><timestamp>08:15</timestamp><route>R7</route><vehicle></vehicle>"
         "<stopNumber>5</stopNumber></Accident>"},
        {DDS_XML_PRINT_FORMAT, false, false,
         "<timestamp>08:15</timestamp><route>R7</route><vehicle></vehicle><stopNumber>5</stopNumber>"},
        {DDS_JSON_PRINT_FORMAT, true, true,
         "{\n"
         "   \"Accident\": {\n"
         "      \"timestamp\": \"08:15\",\n"
         "      \"route\": \"R7\",\n"
         "      \"vehicle\": \"\",\n"
         "      \"stopNumber\": 5\n"
         "   }\n"
         "}\n"},
        {DDS_JSON_PRINT_FORMAT, true, false,
         "{\n"
         "   \"timestamp\": \"08:15\",\n"
         "   \"route\": \"R7\",\n"
         "   \"vehicle\": \"\",\n"
         "   \"stopNumber\": 5\n"
         "}\n"},
        {DDS_JSON_PRINT_FORMAT, false, true,
         "{\"Accident\":{\"timestamp\":\"08:15\",\"route\":\"R7\",\"vehicle\":\"\",\"stopNumber\":5}}"},
        {DDS_JSON_PRINT_FORMAT, false, false, "{\"timestamp\":\"08:15\",\"route\":\"R7\",\"vehicle\":\"\",\"stopNumber\":5}"},
    };
    ExampleAccident example;
    for (const FormCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " pretty " << c.pretty << " root " << c.root);
        EXPECT_EQ(c.expected, text_of(example.a, property_of(c.kind, c.pretty, c.root)));
    }
}

using Members = std::vector<std::pair<std::string, std::string>>;

// The members of a JSON text, each value as text (integers in decimal).
Members json_members(const std::string &text, bool root)
{
    nlohmann::json doc = nlohmann::json::parse(text); // throws on malformed JSON
    // This is a reference into doc. at() throws when the name is missing, which fails the test.
    const nlohmann::json &object = root ? doc.at("Accident") : doc;
    EXPECT_TRUE(object.is_object());
    Members out;
    // Members are looked up by name in a fixed order, so their order in the text is not checked
    // here; the count below catches extra members.
    for (const char *name : {"timestamp", "route", "vehicle"}) {
        EXPECT_TRUE(object.at(name).is_string()) << name;
        out.emplace_back(name, object.at(name).get<std::string>());
    }
    EXPECT_TRUE(object.at("stopNumber").is_number_integer());
    out.emplace_back("stopNumber", std::to_string(object.at("stopNumber").get<long long>()));
    EXPECT_EQ(4u, object.size());
    return out;
}

// The child elements of an XML text in order, with their text. Without a
// root the members are a fragment and are parsed inside a wrapper.
Members xml_members(const std::string &text, bool root)
{
    const std::string document = root ? text : "<wrapper>" + text + "</wrapper>";
    xmlDocPtr doc = xmlReadMemory(document.data(), (int)document.size(), nullptr, "UTF-8",
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    Members out;
    EXPECT_NE(nullptr, doc) << "not well-formed XML:\n" << text;
    // EXPECT goes on after a failure, and the lines below need a document.
    if (!doc) return out;
    xmlNodePtr top = xmlDocGetRootElement(doc);
    EXPECT_STREQ(root ? "Accident" : "wrapper", reinterpret_cast<const char *>(top->name));
    for (xmlNodePtr child = top->children; child; child = child->next) {
        // The pretty form has line feeds and spaces between the elements, which the parser gives
        // as text nodes of their own.
        if (child->type != XML_ELEMENT_NODE) continue;
        // The content comes back as a fresh copy with references already replaced by their
        // characters. It is released with xmlFree once out has made its own string from it.
        xmlChar *content = xmlNodeGetContent(child);
        out.emplace_back(reinterpret_cast<const char *>(child->name), reinterpret_cast<const char *>(content));
        xmlFree(content);
    }
    xmlFreeDoc(doc);
    return out;
}

struct Escaping {
    const char *what;
    const char *timestamp;
    const char *route;
    const char *vehicle;
    // JSON and XML have separate expectations because JSON can carry any control character as an
    // escape, while XML 1.0 excludes some.
    Members json;   // what a JSON parser gives back
    Members xml;    // what an XML parser gives back
};

TEST(TextFormTest, EscapedTextParsesBackToTheMembers)
{
    const char *markup = "q\"b\\s&a<l>g'";
    // An XML parser turns a literal carriage return into a line feed, so the one here survives
    // only when written as a character reference.
    const char *controls = "t\tn\nr\rc\x01\x1f\x7f";
    const char *utf8 = "Z\xC3\xBCrich \xE2\x80\x93 \xE6\x9D\xB1\xE4\xBA\xAC \xF0\x9F\x98\x80"; // Zürich – 東京 😀
    // The literals are split because a hex escape takes in as many hex digits as follow, and b, c
    // and d are hex digits. Expected back is one U+FFFD for each invalid byte: 1 for FF, 2 for C0
    // AF, 3 for ED A0 80 and 1 for the final C3.
    const char *invalid = "a\xFF" "b\xC0\xAF" "c\xED\xA0\x80" "d\xC3";  // stray byte, overlong, surrogate, cut short
    const std::string r = "\xEF\xBF\xBD";                                   // U+FFFD
    const Escaping cases[] = {
        {"markup, control characters, UTF-8", markup, controls, utf8,
         {{"timestamp", markup}, {"route", controls}, {"vehicle", utf8}, {"stopNumber", "-2147483648"}},
         // XML 1.0 cannot carry U+0001 and U+001F; tab, line feed and carriage return survive.
         {{"timestamp", markup}, {"route", "t\tn\nr\rc" + r + r + "\x7f"}, {"vehicle", utf8},
          {"stopNumber", "-2147483648"}}},
        {"bytes that are not UTF-8", invalid, "", "",
         {{"timestamp", "a" + r + "b" + r + r + "c" + r + r + r + "d" + r}, {"route", ""}, {"vehicle", ""},
          {"stopNumber", "-2147483648"}},
         {{"timestamp", "a" + r + "b" + r + r + "c" + r + r + r + "d" + r}, {"route", ""}, {"vehicle", ""},
          {"stopNumber", "-2147483648"}}},
    };
    for (const Escaping &c : cases) {
        OwnedAccident s(c.timestamp, c.route, c.vehicle, -2147483647 - 1);
        for (bool pretty : {true, false}) {
            for (bool root : {true, false}) {
                SCOPED_TRACE(testing::Message() << c.what << ", pretty " << pretty << " root " << root);
                const std::string json = text_of(s.a, property_of(DDS_JSON_PRINT_FORMAT, pretty, root));
                const std::string xml = text_of(s.a, property_of(DDS_XML_PRINT_FORMAT, pretty, root));
                EXPECT_EQ(c.json, json_members(json, root)) << json;
                EXPECT_EQ(c.xml, xml_members(xml, root)) << xml;
                // The first row has a line feed inside the route, so this also shows that line
                // feeds in the members are escaped and not copied as they are.
                if (!pretty) {
                    EXPECT_EQ(std::string::npos, json.find('\n'));
                    EXPECT_EQ(std::string::npos, xml.find('\n'));
                }
            }
        }
    }
}

TEST(TextFormTest, AbsentStringsPrintAsEmpty)
{
    // Zero-filled, so the string pointers are null rather than pointing at empty text. The output
    // must not differ from that of empty strings.
    Accident absent{};
    absent.stopNumber = 3;
    const std::string json = text_of(absent, property_of(DDS_JSON_PRINT_FORMAT, false, false));
    EXPECT_EQ("{\"timestamp\":\"\",\"route\":\"\",\"vehicle\":\"\",\"stopNumber\":3}", json);
}

TEST(TextFormTest, SizeRules)
{
    ExampleAccident example;
    const DDS_PrintFormatProperty property = property_of(DDS_DEFAULT_PRINT_FORMAT, false, false);
    const std::string expected = "timestamp: \"08:15\", route: \"R7\", vehicle: \"\", stopNumber: 5";
    // 59 characters and the terminating zero, so 60.
    const DDS_UnsignedLong needed = (DDS_UnsignedLong)expected.size() + 1;

    DDS_UnsignedLong size = 0;
    // The three refusals must leave size at 0, which is checked once after them.
    EXPECT_EQ(DDS_RETCODE_BAD_PARAMETER, WreckCodec_data_to_string(&example.a, nullptr, &size, nullptr));
    EXPECT_EQ(DDS_RETCODE_BAD_PARAMETER, WreckCodec_data_to_string(nullptr, nullptr, &size, &property));
    EXPECT_EQ(DDS_RETCODE_BAD_PARAMETER, WreckCodec_data_to_string(&example.a, nullptr, nullptr, &property));
    EXPECT_EQ(0u, size);

    EXPECT_EQ(DDS_RETCODE_OK, WreckCodec_data_to_string(&example.a, nullptr, &size, &property));
    EXPECT_EQ(needed, size);

    std::vector<char> str(needed, '#');
    // One byte short. The failing call puts the size needed into size, so it goes from 59 to 60,
    // and the successful call below uses that value as its capacity without setting it again.
    size = needed - 1;
    EXPECT_EQ(DDS_RETCODE_OUT_OF_RESOURCES, WreckCodec_data_to_string(&example.a, str.data(), &size, &property));
    EXPECT_EQ(needed, size);
    EXPECT_EQ(std::vector<char>(needed, '#'), str) << "a short buffer is not written";

    EXPECT_EQ(DDS_RETCODE_OK, WreckCodec_data_to_string(&example.a, str.data(), &size, &property));
    EXPECT_EQ(expected, std::string(str.data()));
    EXPECT_EQ(needed, size);
}

// Collects what reaches the log, so that a path that releases a block with
// the wrong kind or tag, or logs at all, shows.
struct LogCapture {
    std::string text;
    // The log keeps a pointer to this object, so the destructor takes the sink away before the
    // text goes.
    LogCapture() { RTILog_setSink(&LogCapture::sink, this); }
    ~LogCapture() { RTILog_setSink(nullptr, nullptr); }
    static void sink(const char *context, const char *message, void *user)
    {
        static_cast<LogCapture *>(user)->text += std::string(context) + ":" + message;
    }
};

TEST(TextFormTest, FailurePathsReturnTheirCodeReleaseAllAndLogNothing)
{
    // Declared first and so destroyed last: the sink is still set while the samples below are
    // finalised.
    LogCapture log;
    ExampleAccident example;
    char str[8];
    DDS_UnsignedLong size = sizeof str;

    // Refused by the print-format step after the work buffer and the dynamic
    // sample are made: its code comes back unchanged.
    DDS_PrintFormatProperty bad_kind = property_of(DDS_JSON_PRINT_FORMAT, true, true);
    bad_kind.kind = static_cast<DDS_PrintFormatKind>(7);
    EXPECT_EQ(DDS_RETCODE_BAD_PARAMETER, WreckCodec_data_to_string(&example.a, str, &size, &bad_kind));

    // Too short for the text: the formatter's code with the size needed.
    const DDS_PrintFormatProperty json = property_of(DDS_JSON_PRINT_FORMAT, true, true);
    EXPECT_EQ(DDS_RETCODE_OUT_OF_RESOURCES, WreckCodec_data_to_string(&example.a, str, &size, &json));
    EXPECT_GT(size, sizeof str);

    // A string over 255 characters: sized, but its encoding into the work
    // buffer fails.
    OwnedAccident too_long;
    // The member owns its block, so the old one is freed before it is replaced. The new one comes
    // from DDS_String_alloc because the sample releases it like the others.
    DDS_String_free(too_long.a.route);
    too_long.a.route = DDS_String_alloc(300);
    // 256 characters and a zero make 257, one over the bound of 256 bytes.
    std::memset(too_long.a.route, 'x', 256);
    // The call before left the size needed for the JSON text here, which is more than str has.
    // Without this line the next call would be told of room that does not exist.
    size = sizeof str;
    EXPECT_EQ(DDS_RETCODE_ERROR, WreckCodec_data_to_string(&too_long.a, str, &size, &json));

    // Read once at the end, so it covers the three failing calls together.
    EXPECT_EQ("", log.text);
}

} // namespace
