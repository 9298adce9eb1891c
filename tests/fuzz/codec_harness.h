// The fuzz checks of a record's type support, written once over the
// record's entry points (an Api such as AccidentApi) and instantiated by one
// small target per check and record. Each check feeds the input to one
// decoder and then holds it to properties beyond survival; a property that
// fails traps (fuzz_require.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cdr_stream.h"
#include "dds_log.h"
#include "dynamic_data.h"
#include "fuzz_require.h"
#include "print_format.h"
#include "sample_ops.h"
#include "stream_case.h"
#include "text_oracle.h"
#include "type_plugin.h"

namespace vt::fuzz {

// Renders text through `render(str, str_size)` under the size rules of the
// text form: a size query, a buffer one byte short (refused with the size
// needed), then the exact size (the text and its zero, nothing more).
template <class Render>
std::string checked_text(Render render)
{
    DDS_UnsignedLong needed = 0;
    VT_FUZZ_REQUIRE(render(nullptr, &needed) == DDS_RETCODE_OK && needed >= 1);
    std::vector<char> str(needed);
    DDS_UnsignedLong room = needed - 1;
    if (room > 0) VT_FUZZ_REQUIRE(render(str.data(), &room) == DDS_RETCODE_OUT_OF_RESOURCES && room == needed);
    room = needed;
    VT_FUZZ_REQUIRE(render(str.data(), &room) == DDS_RETCODE_OK && room == needed);
    VT_FUZZ_REQUIRE(str[needed - 1] == '\0' && std::strlen(str.data()) == needed - 1);
    return std::string(str.data(), needed - 1);
}

template <class Api>
struct CodecHarness {
    using Record = typename Api::Record;
    using Sample = OwnedSample<Api>;

    // The deserialize entry point over a stream that the first byte sets up
    // (stream_case.h). Decoding depends on the bytes alone, not on what the
    // sample held; the strings stay within their buffers; the stream stays
    // within its buffer. A sample that decodes re-encodes, with the same
    // flags and stream state, to bytes whose length the size functions
    // predict and which decode, to their last byte, to the same sample.
    static int stream_deserialize(const std::uint8_t *data, std::size_t size)
    {
        if (size == 0) return 0;
        const StreamCase c = StreamCase::from_byte(data[0]);
        std::vector<char> buf = c.buffer(data + 1, size - 1);
        Sample a, b;
        fill_stale<Api>(*a, 0);
        fill_stale<Api>(*b, 1);
        const Decoded da = decode(c, buf, a.get());
        const Decoded db = decode(c, buf, b.get());
        VT_FUZZ_REQUIRE(da.ok == db.ok && da.end == db.end);
        VT_FUZZ_REQUIRE(strings_bounded<Api>(*a) && strings_bounded<Api>(*b));
        if (da.ok && c.header) VT_FUZZ_REQUIRE(da.end >= c.prefix + 4u);
        if (!da.ok || !c.body) return 0;
        VT_FUZZ_REQUIRE(same_sample<Api>(*a, *b));

        std::vector<char> canonical = reencode(c, *a, da.id);
        Sample back;
        fill_stale<Api>(*back, 0);
        const Decoded dc = decode(c, canonical, back.get());
        VT_FUZZ_REQUIRE(dc.ok && dc.end == canonical.size());
        VT_FUZZ_REQUIRE(same_sample<Api>(*a, *back));
        return 0;
    }

    // The whole-buffer decoder over the input. A sample that decodes gives
    // an exact size, encodes into exactly that many bytes (with the host's
    // header) and not into one byte fewer, and decodes back to itself; its
    // text form can be made in every format.
    static int from_cdr_buffer(const std::uint8_t *data, std::size_t size)
    {
        std::vector<char> buf(data, data + size);
        const char *bytes = buf.empty() ? kNoBytes : buf.data();
        Sample a, b;
        fill_stale<Api>(*a, 0);
        fill_stale<Api>(*b, 1);
        const RTIBool ok = Api::from_cdr_buffer(a.get(), bytes, (unsigned int)size);
        VT_FUZZ_REQUIRE(ok == TRUE || ok == FALSE);
        VT_FUZZ_REQUIRE(Api::from_cdr_buffer(b.get(), bytes, (unsigned int)size) == ok);
        VT_FUZZ_REQUIRE(strings_bounded<Api>(*a) && strings_bounded<Api>(*b));
        if (!ok) return 0;
        VT_FUZZ_REQUIRE(same_sample<Api>(*a, *b));

        unsigned int n = 0;
        VT_FUZZ_REQUIRE(Api::to_cdr_buffer(nullptr, &n, a.get()) && n >= 4);
        std::vector<char> out(n);
        unsigned int length = n;
        VT_FUZZ_REQUIRE(Api::to_cdr_buffer(out.data(), &length, a.get()) && length == n);
        VT_FUZZ_REQUIRE(out[0] == 0 && out[1] == RTICdrEncapsulation_getNativeCdrEncapsulationId() &&
                        out[2] == 0 && out[3] == 0);
        std::vector<char> short_by_one(n - 1);
        length = n - 1;
        VT_FUZZ_REQUIRE(!Api::to_cdr_buffer(short_by_one.data(), &length, a.get()) && length < n);

        Sample back;
        fill_stale<Api>(*back, 1);
        VT_FUZZ_REQUIRE(Api::from_cdr_buffer(back.get(), out.data(), n));
        VT_FUZZ_REQUIRE(same_sample<Api>(*a, *back));

        for (DDS_PrintFormatKind kind : kKinds)
            (void)text_of(*a, {kind, DDS_BOOLEAN_TRUE, DDS_BOOLEAN_FALSE, DDS_BOOLEAN_TRUE});
        return 0;
    }

    // The skip entry point over a stream set up as for stream_deserialize.
    // The stream stays within its buffer, and a skipped header leaves the
    // origin as it was. Where the input decodes, skipping passes over the
    // sample's canonical encoding exactly.
    static int skip(const std::uint8_t *data, std::size_t size)
    {
        if (size == 0) return 0;
        const StreamCase c = StreamCase::from_byte(data[0]);
        std::vector<char> buf = c.buffer(data + 1, size - 1);
        RTICdrStream s = c.stream(buf);
        const RTIBool ok = Api::skip(nullptr, &s, c.header, c.body, nullptr);
        VT_FUZZ_REQUIRE(ok == TRUE || ok == FALSE);
        VT_FUZZ_REQUIRE(s._buffer == buf.data() && offset_of(s) >= c.prefix && offset_of(s) <= buf.size());
        if (ok && c.header) VT_FUZZ_REQUIRE(s._relativeBuffer == buf.data());

        // Skipping aligns the header to 4 where the encoder writes it at the
        // position, so the two agree only for a header on a multiple of 4.
        // Nor does skipping read the header: the body is passed over in the
        // stream's own byte order, so the canonical encoding uses that order.
        if (!c.body || (c.header && c.prefix % 4 != 0)) return 0;
        Sample a;
        if (!decode(c, buf, a.get()).ok) return 0;
        const RTIEncapsulationId own_order =
            c.big_endian ? RTI_CDR_ENCAPSULATION_ID_CDR_BE : RTI_CDR_ENCAPSULATION_ID_CDR_LE;
        std::vector<char> canonical = reencode(c, *a, own_order);
        RTICdrStream t = c.stream(canonical);
        VT_FUZZ_REQUIRE(Api::skip(nullptr, &t, c.header, TRUE, nullptr));
        VT_FUZZ_REQUIRE(offset_of(t) == canonical.size());
        return 0;
    }

    // The dynamic-data decoder over the input, then its formatter. A buffer
    // that it accepts the type support's own decoder accepts as well, and
    // both hold the same members: the formatter's text of the dynamic sample
    // equals the type support's text of the decoded sample, in each format,
    // with and without pretty printing and the root element. Every text
    // keeps the size rules; the JSON and XML texts parse with full parsers
    // and give back the members.
    static int dynamic_data(const std::uint8_t *data, std::size_t size)
    {
        static const bool log_warnings = enable_warning_log();
        (void)log_warnings;
        std::vector<char> buf(data, data + size);
        const char *bytes = buf.empty() ? kNoBytes : buf.data();
        std::unique_ptr<DDS_DynamicData, void (*)(DDS_DynamicData *)> dyn(
            DDS_DynamicData_new(Api::Traits::typecode(), &DDS_DYNAMIC_DATA_PROPERTY_DEFAULT), DDS_DynamicData_delete);
        VT_FUZZ_REQUIRE(dyn != nullptr);
        const DDS_ReturnCode_t rc = DDS_DynamicData_from_cdr_buffer(dyn.get(), bytes, (DDS_UnsignedLong)size);
        VT_FUZZ_REQUIRE(rc == DDS_RETCODE_OK || rc == DDS_RETCODE_ERROR);
        if (rc != DDS_RETCODE_OK) return 0;

        Sample a;
        fill_stale<Api>(*a, 0);
        VT_FUZZ_REQUIRE(Api::from_cdr_buffer(a.get(), bytes, (unsigned int)size));
        const std::vector<MemberValue> values = member_values<Api>(*a);
        const char *type_name = Api::Traits::type_name();
        for (DDS_PrintFormatKind kind : kKinds) {
            for (DDS_Boolean pretty : {DDS_BOOLEAN_FALSE, DDS_BOOLEAN_TRUE}) {
                for (DDS_Boolean root : {DDS_BOOLEAN_FALSE, DDS_BOOLEAN_TRUE}) {
                    const DDS_PrintFormatProperty property{kind, pretty, DDS_BOOLEAN_FALSE, root};
                    DDS_PrintFormat format;
                    VT_FUZZ_REQUIRE(DDS_PrintFormatProperty_to_print_format(&property, &format) == DDS_RETCODE_OK);
                    const std::string text = checked_text([&](char *str, DDS_UnsignedLong *str_size) {
                        return DDS_DynamicDataFormatter_to_string_w_format(dyn.get(), str, str_size, &format);
                    });
                    VT_FUZZ_REQUIRE(text == text_of(*a, property));
                    if (kind == DDS_JSON_PRINT_FORMAT) VT_FUZZ_REQUIRE(json_holds(text, root, type_name, values));
                    if (kind == DDS_XML_PRINT_FORMAT) VT_FUZZ_REQUIRE(xml_holds(text, root, type_name, values));
                }
            }
        }
        return 0;
    }

private:
    // A non-NULL address for an empty input: a NULL buffer is another case.
    static constexpr const char *kNoBytes = "";
    static constexpr DDS_PrintFormatKind kKinds[] = {DDS_DEFAULT_PRINT_FORMAT, DDS_XML_PRINT_FORMAT,
                                                     DDS_JSON_PRINT_FORMAT};

    struct Decoded {
        RTIBool ok;
        std::size_t end;       // offset of the stream's position afterwards
        RTIEncapsulationId id; // the stream's identifier afterwards
    };

    // One call of the deserialize entry point, with the checks that hold for
    // any input: the sample pointer and drop_sample untouched, the
    // unassignable mark cleared, the position within the buffer, and after
    // a header the origin put back.
    static Decoded decode(const StreamCase &c, std::vector<char> &buf, Record *sample)
    {
        RTICdrStream s = c.stream(buf);
        s._xTypesState.unassignable = TRUE;
        constexpr RTIBool kUntouched = 7;
        RTIBool drop = kUntouched;
        Record *p = sample;
        const RTIBool ok = Api::deserialize(nullptr, &p, &drop, &s, c.header, c.body, nullptr);
        VT_FUZZ_REQUIRE(ok == TRUE || ok == FALSE);
        VT_FUZZ_REQUIRE(p == sample && drop == kUntouched && !s._xTypesState.unassignable);
        VT_FUZZ_REQUIRE(s._buffer == buf.data() && offset_of(s) >= c.prefix && offset_of(s) <= buf.size());
        if (ok && c.header) VT_FUZZ_REQUIRE(s._relativeBuffer == buf.data());
        return {ok, offset_of(s), s._encapsulationKind};
    }

    // The sample encoded with the case's flags and stream state (header
    // identifier `id`), into a buffer of the largest size, then cut to what
    // was written. The exact size must count those bytes (plus the gap that
    // it counts before a header at an odd offset, which the encoder does not
    // write), between the smallest and the largest size.
    static std::vector<char> reencode(const StreamCase &c, const Record &r, RTIEncapsulationId id)
    {
        const unsigned int a = c.prefix;
        const unsigned int max = Api::max_size(nullptr, c.header, id, a);
        std::vector<char> out(a + max);
        RTICdrStream s = c.stream(out);
        VT_FUZZ_REQUIRE(Api::serialize(nullptr, &r, &s, c.header, id, TRUE, nullptr));
        if (c.header) VT_FUZZ_REQUIRE(s._relativeBuffer == out.data());
        const unsigned int written = (unsigned int)(offset_of(s) - a);
        const unsigned int counted = written + (c.header ? a % 2 : 0);
        PRESTypePluginDefaultEndpointData endpoint_data{};
        VT_FUZZ_REQUIRE(Api::sample_size(&endpoint_data, c.header, id, a, &r) == counted);
        VT_FUZZ_REQUIRE(Api::min_size(nullptr, c.header, id, a) <= counted && counted <= max);
        out.resize(a + written);
        return out;
    }

    // The sample's text form through the type support, under the size rules.
    static std::string text_of(const Record &r, const DDS_PrintFormatProperty &property)
    {
        return checked_text([&](char *str, DDS_UnsignedLong *str_size) {
            return Api::data_to_string(&r, str, str_size, &property);
        });
    }

    // Refusals are reported at warning level; the text goes nowhere, but is
    // made, so that the report's formatting runs on every refused input.
    static bool enable_warning_log()
    {
        DDSLog_g_instrumentationMask |= RTI_LOG_BIT_WARN;
        RTILog_setSink([](const char *, const char *, void *) {}, nullptr);
        return true;
    }
};

} // namespace vt::fuzz
