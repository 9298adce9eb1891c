// XML, JSON and terminal escaping over UTF-8 text.
#include "text_escape.h"

#include "terminal_escape.h"
#include "utf8_sequence.h"

#include <cstddef>
#include <cstdio>

namespace vt::text {
namespace {

constexpr const char *kReplacement = "\xEF\xBF\xBD"; // U+FFFD

bool xml_char_allowed(char32_t cp)
{
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
           (cp >= 0xE000 && cp <= 0xFFFD) || cp >= 0x10000;
}

// Calls emit(cp, first byte, length) for each character of `text`, with
// length 0 for a byte that starts no well-formed sequence.
template <class Emit>
void for_each_char(const std::string &text, Emit emit)
{
    auto *p = reinterpret_cast<const unsigned char *>(text.data());
    std::size_t left = text.size();
    while (left) {
        char32_t cp = 0;
        std::size_t n = vt_utf8_sequence(p, left, cp);
        emit(cp, reinterpret_cast<const char *>(p), n);
        if (n == 0) n = 1;
        p += n;
        left -= n;
    }
}

} // namespace

void append_xml_text(std::string &out, const std::string &text)
{
    for_each_char(text, [&out](char32_t cp, const char *bytes, std::size_t n) {
        if (n == 0 || !xml_char_allowed(cp)) {
            out += kReplacement;
            return;
        }
        switch (cp) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\t': out += "&#x9;"; break;
        case '\n': out += "&#xA;"; break;
        case '\r': out += "&#xD;"; break;
        default: out.append(bytes, n);
        }
    });
}

void append_json_string(std::string &out, const std::string &text)
{
    out += '"';
    for_each_char(text, [&out](char32_t cp, const char *bytes, std::size_t n) {
        if (n == 0) {
            out += kReplacement;
            return;
        }
        switch (cp) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (cp < 0x20) {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\u%04X", (unsigned)cp);
                out += esc;
            } else {
                out.append(bytes, n);
            }
        }
    });
    out += '"';
}

} // namespace vt::text

namespace {

// What a terminal acts on (C0 controls, DEL, C1 controls) and what changes
// how the text around it reads: the bidirectional controls and marks, and
// the characters that take no room.
bool shown_escaped(char32_t cp)
{
    if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp <= 0x9F)) return true;
    return cp == 0x061C || (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x202A && cp <= 0x202E) ||
           (cp >= 0x2066 && cp <= 0x2069) || cp == 0xFEFF;
}

void put_byte_escape(vt_text_put put, void *sink, unsigned char byte)
{
    static const char kHex[] = "0123456789abcdef";
    const char escape[4] = {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
    put(sink, escape, sizeof escape);
}

} // namespace

void vt_terminal_escape(const char *text, std::size_t length, vt_text_put put, void *sink)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text);
    std::size_t left = length;
    const unsigned char *run = p; // start of the bytes not yet handed on
    while (left) {
        if (*p >= 0x20 && *p < 0x7F && *p != '\\') { // printable ASCII, the common case
            ++p;
            --left;
            continue;
        }
        char32_t cp = 0;
        const std::size_t n = vt_utf8_sequence(p, left, cp);
        if (n > 1 && !shown_escaped(cp)) {
            p += n;
            left -= n;
            continue;
        }
        if (p != run) put(sink, reinterpret_cast<const char *>(run), (std::size_t)(p - run));
        const std::size_t taken = n ? n : 1; // a byte of no valid sequence goes alone
        if (cp == '\\' && n == 1)
            put(sink, "\\\\", 2);
        else
            for (std::size_t i = 0; i < taken; ++i) put_byte_escape(put, sink, p[i]);
        p += taken;
        left -= taken;
        run = p;
    }
    if (p != run) put(sink, reinterpret_cast<const char *>(run), (std::size_t)(p - run));
}

void vt_text_put_string(void *sink, const char *bytes, std::size_t length)
{
    static_cast<std::string *>(sink)->append(bytes, length);
}
