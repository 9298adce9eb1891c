// Rendering a dynamic sample as text in the default, XML or JSON form, and
// the size rules of handing that text to the caller.
#include "dynamic_data_impl.h"

#include <cstring>
#include <new>
#include <string>

#include "text_escape.h"

namespace {

using vt::dynamic::Form;
using vt::dynamic::Member;

constexpr std::size_t kIndentWidth = 3; // blanks per level, as sample printing uses

// Line layout shared by the three forms: in pretty mode each line starts
// indented and ends with a line feed; otherwise there is neither.
class Lines {
public:
    Lines(std::string &out, bool pretty) : out_(out), pretty_(pretty) {}
    void begin(int level)
    {
        if (pretty_) out_.append(kIndentWidth * (std::size_t)level, ' ');
    }
    void end()
    {
        if (pretty_) out_ += '\n';
    }
    // The blank after a colon in pretty mode.
    const char *space() const { return pretty_ ? " " : ""; }
    bool pretty() const { return pretty_; }

private:
    std::string &out_;
    bool pretty_;
};

Form form_of(const Member &m)
{
    return vt::dynamic::held_form(DDS_TypeCode_kind_of(m.type));
}

void render_default(const DDS_DynamicData &d, const DDS_PrintFormat &f, std::string &out)
{
    Lines lines(out, f.pretty_print);
    int level = 0;
    if (f.include_root_elements) {
        lines.begin(0);
        out += d.type->_data._name;
        out += ':';
        if (lines.pretty()) lines.end();
        else if (!d.members.empty()) out += ' ';
        level = 1;
    }
    bool first = true;
    for (const Member &m : d.members) {
        if (!lines.pretty() && !first) out += ", ";
        first = false;
        lines.begin(level);
        out += m.name;
        out += ": ";
        if (form_of(m) == Form::Text) {
            out += '"';
            out += m.text;
            out += '"';
        } else {
            out += std::to_string(m.integer);
        }
        lines.end();
    }
}

void render_xml(const DDS_DynamicData &d, const DDS_PrintFormat &f, std::string &out)
{
    Lines lines(out, f.pretty_print);
    int level = 0;
    if (f.include_root_elements) {
        lines.begin(0);
        out += '<';
        out += d.type->_data._name;
        out += '>';
        lines.end();
        level = 1;
    }
    for (const Member &m : d.members) {
        lines.begin(level);
        out += '<';
        out += m.name;
        out += '>';
        if (form_of(m) == Form::Text) vt::text::append_xml_text(out, m.text);
        else out += std::to_string(m.integer);
        out += "</";
        out += m.name;
        out += '>';
        lines.end();
    }
    if (f.include_root_elements) {
        lines.begin(0);
        out += "</";
        out += d.type->_data._name;
        out += '>';
        lines.end();
    }
}

void render_json(const DDS_DynamicData &d, const DDS_PrintFormat &f, std::string &out)
{
    Lines lines(out, f.pretty_print);
    out += '{';
    lines.end();
    int level = 1;
    if (f.include_root_elements) {
        lines.begin(1);
        vt::text::append_json_string(out, d.type->_data._name);
        out += ':';
        out += lines.space();
        out += '{';
        lines.end();
        level = 2;
    }
    for (std::size_t i = 0; i < d.members.size(); ++i) {
        const Member &m = d.members[i];
        lines.begin(level);
        vt::text::append_json_string(out, m.name);
        out += ':';
        out += lines.space();
        if (form_of(m) == Form::Text) vt::text::append_json_string(out, m.text);
        else out += std::to_string(m.integer);
        if (i + 1 < d.members.size()) out += ',';
        lines.end();
    }
    if (f.include_root_elements) {
        lines.begin(1);
        out += '}';
        lines.end();
    }
    out += '}';
    lines.end();
}

} // namespace

DDS_ReturnCode_t DDS_DynamicDataFormatter_to_string_w_format(const DDS_DynamicData *self, char *str,
                                                             DDS_UnsignedLong *str_size,
                                                             const DDS_PrintFormat *format)
{
    if (!self || !str_size || !format) return DDS_RETCODE_BAD_PARAMETER;
    std::string text;
    try {
        switch (format->kind) {
        case DDS_DEFAULT_PRINT_FORMAT: render_default(*self, *format, text); break;
        case DDS_XML_PRINT_FORMAT: render_xml(*self, *format, text); break;
        case DDS_JSON_PRINT_FORMAT: render_json(*self, *format, text); break;
        default: return DDS_RETCODE_BAD_PARAMETER;
        }
    } catch (const std::bad_alloc &) {
        return DDS_RETCODE_OUT_OF_RESOURCES;
    }
    if (text.size() >= 0xFFFFFFFFu) return DDS_RETCODE_OUT_OF_RESOURCES;
    auto needed = (DDS_UnsignedLong)(text.size() + 1);
    if (!str) {
        *str_size = needed;
        return DDS_RETCODE_OK;
    }
    if (*str_size < needed) {
        *str_size = needed;
        return DDS_RETCODE_OUT_OF_RESOURCES;
    }
    std::memcpy(str, text.c_str(), needed);
    return DDS_RETCODE_OK;
}
