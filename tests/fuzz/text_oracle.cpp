/*
 * Parses the two text forms with nlohmann::json and libxml2 and walks the result in step with the
 * expected member values. A missing, extra, renamed or reordered member therefore fails just as a
 * wrong value does. The walk stops at the first difference, where mismatch prints the reason and
 * supplies the false result. A string's value is compared only when the member's own bytes can be
 * carried unchanged by the format, while names, order and integers are checked regardless.
 */
#include "text_oracle.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>

namespace vt::fuzz {
namespace {

bool mismatch(const char *form, const char *what, const char *member)
{
    std::fprintf(stderr, "%s text: %s%s%s\n", form, what, member ? " at member " : "", member ? member : "");
    return false;
}

bool valid_utf8(const std::string &s)
{
    // With its default error handler dump() throws type_error on invalid UTF-8, so serialising the
    // string is the test and the text it makes is dropped.
    try {
        (void)nlohmann::json(s).dump();
        return true;
    } catch (const nlohmann::json::type_error &) {
        return false;
    }
}

// Valid UTF-8 holding only characters that XML 1.0 allows: no control
// characters but tab, line feed and carriage return, and neither U+FFFE nor
// U+FFFF (surrogates are already refused as UTF-8).
bool xml_clean(const std::string &s)
{
    if (!valid_utf8(s)) return false;
    // Read as unsigned char, so that UTF-8 bytes from 0x80 up are not negative and taken for
    // control characters.
    for (unsigned char c : s)
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
    return s.find("\xEF\xBF\xBE") == std::string::npos && s.find("\xEF\xBF\xBF") == std::string::npos;
}

} // namespace

bool json_holds(const std::string &text, bool root, const char *type_name, const std::vector<MemberValue> &members)
{
    // ordered_json keeps the keys in the order of the text.
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text, nullptr, false);
    // The false passed to parse turns exceptions off, so malformed text arrives here as a
    // discarded value.
    if (doc.is_discarded()) return mismatch("JSON", "does not parse", nullptr);
    const nlohmann::ordered_json *object = &doc;
    if (root) {
        if (!doc.is_object() || doc.size() != 1 || !doc.contains(type_name))
            return mismatch("JSON", "root is not the type's name", nullptr);
        // The contains test above has to come first: operator[] on a non-const object would insert
        // a missing key.
        object = &doc[type_name];
    }
    if (!object->is_object() || object->size() != members.size())
        return mismatch("JSON", "not one key per member", nullptr);
    // The sizes are equal by now, so stepping once per member cannot run past the last key.
    auto item = object->begin();
    for (const MemberValue &m : members) {
        if (item.key() != m.name) return mismatch("JSON", "key missing or out of order", m.name);
        const nlohmann::ordered_json &value = item.value();
        if (m.is_string) {
            if (!value.is_string()) return mismatch("JSON", "not a string", m.name);
            if (valid_utf8(m.text) && value.get<std::string>() != m.text)
                return mismatch("JSON", "string differs", m.name);
        } else if (!value.is_number_integer() || value.get<long long>() != m.integer) {
            return mismatch("JSON", "integer differs", m.name);
        }
        ++item;
    }
    return true;
}

bool xml_holds(const std::string &text, bool root, const char *type_name, const std::vector<MemberValue> &members)
{
    // Without the root element the members stand side by side; a wrapper
    // makes them one document.
    const std::string doc_text = root ? text : "<fuzz_wrapper>" + text + "</fuzz_wrapper>";
    std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> doc(
        xmlReadMemory(doc_text.data(), (int)doc_text.size(), "text-form.xml", "UTF-8",
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        xmlFreeDoc);
    if (!doc) return mismatch("XML", "is not well-formed", nullptr);
    xmlNode *top = xmlDocGetRootElement(doc.get());
    if (!top) return mismatch("XML", "has no element", nullptr);
    if (root && xmlStrcmp(top->name, reinterpret_cast<const xmlChar *>(type_name)) != 0)
        return mismatch("XML", "root is not the type's name", nullptr);
    // The element calls skip text nodes, so whitespace between member elements does not count as a
    // member.
    xmlNode *child = xmlFirstElementChild(top);
    for (const MemberValue &m : members) {
        // A null child means that the elements ran out before the members did.
        if (!child || xmlStrcmp(child->name, reinterpret_cast<const xmlChar *>(m.name)) != 0)
            return mismatch("XML", "member element missing or out of order", m.name);
        // xmlNodeGetContent returns a copy that the caller has to release with xmlFree.
        std::unique_ptr<xmlChar, void (*)(void *)> content(xmlNodeGetContent(child), xmlFree);
        const std::string got = content ? reinterpret_cast<const char *>(content.get()) : "";
        if (m.is_string) {
            if (xml_clean(m.text) && got != m.text) return mismatch("XML", "string differs", m.name);
        } else if (got != std::to_string(m.integer)) {
            return mismatch("XML", "integer differs", m.name);
        }
        child = xmlNextElementSibling(child);
    }
    if (child) return mismatch("XML", "more elements than members", nullptr);
    return true;
}

} // namespace vt::fuzz
