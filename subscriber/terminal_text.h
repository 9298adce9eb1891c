/* Writing text that came from the network onto a terminal. */
#ifndef VT_TERMINAL_TEXT_H
#define VT_TERMINAL_TEXT_H

#include <cstdio>

/* Writes `text` byte for byte, except the bytes a terminal would act on:
 * C0 controls (below 0x20), DEL (0x7F) and the UTF-8 forms of the C1
 * controls U+0080..U+009F, which are written as visible escapes "\xHH" (one
 * per byte). Everything else, UTF-8 included, passes unchanged. */
void write_terminal_safe(std::FILE *out, const char *text);

#endif
