// Terminal-safe output of untrusted text.
#include "terminal_text.h"

#include <cstring>

#include "utf8_sequence.h"

namespace {

void write_escape(std::FILE *out, unsigned char byte) { std::fprintf(out, "\\x%02x", byte); }

// C0 controls, DEL and the C1 controls U+0080..U+009F.
bool is_control(char32_t cp) { return cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp <= 0x9F); }

} // namespace

void write_terminal_safe(std::FILE *out, const char *text)
{
    if (!text) return;
    const auto *p = reinterpret_cast<const unsigned char *>(text);
    std::size_t left = std::strlen(text);
    const unsigned char *run = p;  // start of the bytes not yet written
    while (left) {
        char32_t cp = 0;
        const std::size_t n = vt_utf8_sequence(p, left, cp);
        if (n != 0 && !is_control(cp) && cp != '\\') {
            p += n;
            left -= n;
            continue;
        }
        std::fwrite(run, 1, (std::size_t)(p - run), out);
        const std::size_t taken = n ? n : 1;  // a byte of no valid sequence goes alone
        if (cp == '\\' && n == 1)
            std::fputs("\\\\", out);
        else
            for (std::size_t i = 0; i < taken; ++i) write_escape(out, p[i]);
        p += taken;
        left -= taken;
        run = p;
    }
    std::fwrite(run, 1, (std::size_t)(p - run), out);
}
