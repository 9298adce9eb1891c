/* Reading UTF-8 text one character at a time. */
#ifndef VT_UTF8_SEQUENCE_H
#define VT_UTF8_SEQUENCE_H

#include <cstddef>

/* Length (1 to 4) of the well-formed UTF-8 sequence at p with `left` bytes
 * available (left > 0), its code point in cp; 0 when the bytes there are not
 * one: a stray continuation byte, an overlong form, a surrogate, a code
 * point above U+10FFFF, or a sequence cut short. */
std::size_t vt_utf8_sequence(const unsigned char *p, std::size_t left, char32_t &cp);

#endif
