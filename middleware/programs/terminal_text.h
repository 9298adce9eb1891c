/* Writing text that came from the network onto a terminal. */
#ifndef VT_TERMINAL_TEXT_H
#define VT_TERMINAL_TEXT_H

#include <cstdio>

/* Writes `text` escaped as vt_terminal_escape (terminal_escape.h) escapes
 * it: well-formed UTF-8 text byte for byte, controls, bidirectional and
 * zero-width characters and bytes outside UTF-8 as "\xHH", a backslash as
 * "\\". A null `text` writes nothing. */
void write_terminal_safe(std::FILE *out, const char *text);

#endif
