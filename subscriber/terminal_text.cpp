// Terminal-safe output of untrusted text.
#include "terminal_text.h"

namespace {

void write_escape(std::FILE *out, unsigned char byte) { std::fprintf(out, "\\x%02x", byte); }

} // namespace

void write_terminal_safe(std::FILE *out, const char *text)
{
    if (!text) return;
    const auto *p = reinterpret_cast<const unsigned char *>(text);
    const unsigned char *run = p;  // start of the bytes not yet written
    for (; *p; ++p) {
        bool c1 = p[0] == 0xC2 && p[1] >= 0x80 && p[1] <= 0x9F;
        if (*p >= 0x20 && *p != 0x7F && !c1) continue;
        std::fwrite(run, 1, (std::size_t)(p - run), out);
        write_escape(out, p[0]);
        if (c1) write_escape(out, *++p);
        run = p + 1;
    }
    std::fwrite(run, 1, (std::size_t)(p - run), out);
}
