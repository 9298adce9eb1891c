// Text from the network reaches the terminal with its control bytes, its
// bidirectional and zero-width characters, its bytes outside well-formed
// UTF-8 and its backslashes escaped.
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
        // Bidirectional controls and marks, and characters that take no
        // room: each would make the report read other than it is.
        {"route \xe2\x80\xae" "9 enituor", "route \\xe2\\x80\\xae9 enituor"},  // U+202E RLO
        {"\xe2\x80\xaa\xe2\x80\xac", "\\xe2\\x80\\xaa\\xe2\\x80\\xac"},            // U+202A, U+202C
        {"\xe2\x81\xa6x\xe2\x81\xa9", "\\xe2\\x81\\xa6x\\xe2\\x81\\xa9"},          // U+2066, U+2069
        {"\xe2\x80\x8b\xe2\x80\x8d\xe2\x80\x8f", "\\xe2\\x80\\x8b\\xe2\\x80\\x8d\\xe2\\x80\\x8f"},  // U+200B, U+200D, U+200F
        {"\xef\xbb\xbf" "bom", "\\xef\\xbb\\xbfbom"},                                 // U+FEFF
        {"\xd8\x9c", "\\xd8\\x9c"},                                                     // U+061C ALM
        // Their neighbours pass: U+200A, U+2010, U+2029, U+202F, U+2065,
        // U+206A, U+FEFE, U+061B.
        {"\xe2\x80\x8a\xe2\x80\x90\xe2\x80\xa9\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa\xef\xbb\xbe\xd8\x9b",
         "\xe2\x80\x8a\xe2\x80\x90\xe2\x80\xa9\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa\xef\xbb\xbe\xd8\x9b"},
        // A backslash is doubled, so that text never passes for an escape.
        {"back\\slash", "back\\\\slash"},
        {"\\x1b[2J", "\\\\x1b[2J"},
        {"\x1b", "\\x1b"},
        {"", ""},
    };
    for (const Case &c : cases) EXPECT_EQ(safe(c.in), c.out) << c.in;
}
