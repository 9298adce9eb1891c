// Escaping of sample text for XML and JSON output. Private to the layer.
#ifndef VT_TEXT_ESCAPE_H
#define VT_TEXT_ESCAPE_H

#include <string>

namespace vt::text {

// Appends `text` as XML character data: &, <, > and " as entities, tab, line
// feed and carriage return as character references (so that parsers keep
// them), every other character that XML 1.0 cannot carry and every byte that
// is not part of valid UTF-8 as U+FFFD.
void append_xml_text(std::string &out, const std::string &text);

// Appends `text` as a JSON string with its quotes: " and \ escaped, control
// characters as \b \f \n \r \t or \u00XX, bytes that are not part of valid
// UTF-8 as U+FFFD; everything else as it stands.
void append_json_string(std::string &out, const std::string &text);

} // namespace vt::text

#endif
