// Text from the network reaches the terminal with its control bytes, its
// bytes outside well-formed UTF-8 and its backslashes escaped.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "terminal_text.h"

namespace {

std::string safe(const std::string &in)
{
    char *buf = nullptr;
    size_t len = 0;
    FILE *out = open_memstream(&buf, &len);
    write_terminal_safe(out, in.c_str());
    fclose(out);
    std::string text(buf, len);
    free(buf);
    return text;
}

} // namespace

TEST(TerminalText, ControlsInvalidBytesAndBackslashesBecomeVisibleEscapes)
{
    struct Case {
        std::string in, out;
    } cases[] = {
        {"this is a route 7", "this is a route 7"},
        {"\x1b[2J\x1b[31mred", "\\x1b[2J\\x1b[31mred"},
        {"bell\a tab\t nl\n cr\r", "bell\\x07 tab\\x09 nl\\x0a cr\\x0d"},
        {"del\x7f", "del\\x7f"},
        {"csi \xc2\x9b" "31m", "csi \\xc2\\x9b31m"},      // U+009B, the 8-bit CSI
        {"nel \xc2\x85 end", "nel \\xc2\\x85 end"},       // U+0085
        {"caf\xc3\xa9 \xc2\xa0 \xe2\x82\xac", "caf\xc3\xa9 \xc2\xa0 \xe2\x82\xac"},  // é, NBSP, € unchanged
        {"\xe6\xbc\xa2\xf0\x9f\x9a\x8c", "\xe6\xbc\xa2\xf0\x9f\x9a\x8c"},  // 漢, U+1F68C unchanged
        // Bytes of no well-formed sequence, each escaped alone.
        {"csi \x9b" "31m", "csi \\x9b31m"},              // raw 8-bit CSI
        {"osc \x9d" "0;t\x9c", "osc \\x9d0;t\\x9c"},        // raw OSC ... ST
        {"lone \xc2", "lone \\xc2"},                       // cut short at the end
        {"cut \xe6\xbc" "x", "cut \\xe6\\xbcx"},           // cut short before ASCII
        {"latin1 caf\xe9", "latin1 caf\\xe9"},
        {"overlong \xc0\xaf \xe0\x80\xaf", "overlong \\xc0\\xaf \\xe0\\x80\\xaf"},
        {"overlong esc \xc0\x9b", "overlong esc \\xc0\\x9b"},
        {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
        {"above \xf4\x90\x80\x80", "above \\xf4\\x90\\x80\\x80"},  // U+110000
        {"\xf8\x88\x80\x80\x80 \xff", "\\xf8\\x88\\x80\\x80\\x80 \\xff"},
        // A backslash is doubled, so that text never passes for an escape.
        {"back\\slash", "back\\\\slash"},
        {"\\x1b[2J", "\\\\x1b[2J"},
        {"\x1b", "\\x1b"},
        {"", ""},
    };
    for (const Case &c : cases) EXPECT_EQ(safe(c.in), c.out) << c.in;
}
