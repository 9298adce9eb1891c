// Terminal-safe output of untrusted text, through the layer's escaper.
#include "terminal_text.h"

#include <cstring>

#include "terminal_escape.h"

namespace {

void put_file(void *file, const char *bytes, std::size_t length)
{
    std::fwrite(bytes, 1, length, static_cast<std::FILE *>(file));
}

} // namespace

void write_terminal_safe(std::FILE *out, const char *text)
{
    if (!text) return;
    vt_terminal_escape(text, std::strlen(text), put_file, out);
}
