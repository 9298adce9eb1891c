// Independent readers of the XML and JSON text forms: they parse the text
// with a full parser and compare what it holds with the sample's members.
#pragma once

#include <string>
#include <vector>

#include "sample_ops.h"

namespace vt::fuzz {

// The text is one JSON object ({type: {...}} with the root element) whose
// keys are the members in order, integers equal and strings equal wherever
// the member is valid UTF-8 (the formatter replaces what is not). On a
// mismatch it says what on stderr and returns false.
bool json_holds(const std::string &text, bool root, const char *type_name, const std::vector<MemberValue> &members);

// The text is well-formed XML (with the root element, <type> around the
// members; without, a run of member elements), one element per member in
// order, integers equal, strings equal wherever the member is made only of
// characters XML 1.0 carries (the formatter replaces the others).
bool xml_holds(const std::string &text, bool root, const char *type_name, const std::vector<MemberValue> &members);

} // namespace vt::fuzz
