/* The numbers of the programs' command lines. */
#ifndef VT_COMMAND_LINE_H
#define VT_COMMAND_LINE_H

#include <climits>
#include <cstdlib>

/* Reads a decimal number as atoi does (leading blanks, a sign, digits; a text
 * that is not a number counts as 0), without atoi's undefined behaviour on
 * numbers out of range: those are clamped to the range of int. */
inline int command_line_int(const char *text)
{
    long value = std::strtol(text, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return (int)value;
}

#endif
