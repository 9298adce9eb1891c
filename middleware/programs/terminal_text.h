/* Writing text that came from the network onto a terminal. */
#ifndef VT_TERMINAL_TEXT_H
#define VT_TERMINAL_TEXT_H

#include <cstdio>

/* Writes `text` byte for byte, except what a terminal would act on or what
 * could pass for an escape: C0 controls (below 0x20), DEL (0x7F), the UTF-8
 * forms of the C1 controls U+0080..U+009F and every byte that is not part of
 * a well-formed UTF-8 sequence (a raw 0x9B is a CSI to an 8-bit terminal)
 * are written as visible escapes "\xHH", one per byte, and a backslash as
 * "\\", so that a text holding "\x1b" never prints like an escaped ESC.
 * Well-formed UTF-8 text passes unchanged. */
void write_terminal_safe(std::FILE *out, const char *text);

#endif
