// XML and JSON escaping over UTF-8 text.
#include "text_escape.h"

#include <cstddef>
#include <cstdio>

namespace vt_text {
namespace {

constexpr const char *kReplacement = "\xEF\xBF\xBD"; // U+FFFD

// Length (1 to 4) of the well-formed UTF-8 sequence at p with `left` bytes
// available, its code point in cp; 0 when the bytes there are not one
// (stray continuation, overlong form, surrogate, above U+10FFFF, cut short).
std::size_t utf8_sequence(const unsigned char *p, std::size_t left, char32_t &cp)
{
    unsigned char b0 = p[0];
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    std::size_t n;
    unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (left < n) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        unsigned char b = p[i];
        if (i == 1 ? (b < lo || b > hi) : (b < 0x80 || b > 0xBF)) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    return n;
}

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
        std::size_t n = utf8_sequence(p, left, cp);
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

} // namespace vt_text
