/* Untrusted text made safe to show on a terminal: the printed reports and
 * the lines of the engine's log. */
#ifndef VT_TERMINAL_ESCAPE_H
#define VT_TERMINAL_ESCAPE_H

#include <cstddef>

/* Receives one piece of the escaped text: `length` bytes at `bytes`. */
typedef void (*vt_text_put)(void *sink, const char *bytes, std::size_t length);

/* Hands the `length` bytes of `text` to `put`, in order and in pieces,
 * byte for byte except what a terminal would act on, what can make the text
 * read other than it is, or what could pass for an escape: C0 controls
 * (below 0x20), DEL (0x7F), the C1 controls U+0080..U+009F, the
 * bidirectional controls and marks (U+061C, U+200E, U+200F, U+202A..U+202E,
 * U+2066..U+2069), the zero-width characters U+200B..U+200D and U+FEFF, and
 * every byte that is not part of a well-formed UTF-8 sequence (a raw 0x9B is
 * a CSI to an 8-bit terminal) become visible escapes "\xHH", one per byte of
 * their UTF-8 form, and a backslash becomes "\\", so that a text holding
 * "\x1b" never reads like an escaped ESC. Every other well-formed UTF-8
 * character passes unchanged. */
void vt_terminal_escape(const char *text, std::size_t length, vt_text_put put, void *sink);

/* A put that appends each piece to the std::string that `sink` points to. */
void vt_text_put_string(void *sink, const char *bytes, std::size_t length);

#endif
