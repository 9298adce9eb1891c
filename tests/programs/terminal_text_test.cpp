// Text from the network reaches the terminal with its control bytes escaped.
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

TEST(TerminalText, ControlBytesBecomeVisibleEscapes)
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
        {"lone \xc2", "lone \xc2"},                        // a cut sequence is no control
        {"back\\slash", "back\\slash"},
        {"", ""},
    };
    for (const Case &c : cases) EXPECT_EQ(safe(c.in), c.out) << c.in;
}
