// What the shared record tests (record_codec_suite.h, record_plugin_suite.h)
// work with: a record type's members as the tests see them, samples that
// release themselves, streams over byte vectors and a capture of the debug
// output. A record type describes itself to the suites in a case struct:
//
//   struct FooCase {
//       using Record = Foo;
//       static const std::vector<vt::record_test::Member> &members();
//       static const char *name();                      // "Foo"
//       // the record, codec and plug-in functions under their own names,
//       // the golden encodings of the worked example and what to expect
//   };
//
// (tests/accident/accident_case.h and tests/position/position_case.h.)
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "cdr_stream.h"
#include "dds_log.h"
#include "dds_types.h"

namespace vt::record_test {

using Bytes = std::vector<unsigned char>;

// A member as the tests reach it: its name, whether it is a string (else a
// 32-bit integer) and where it lies in the record.
struct Member {
    const char *name;
    bool is_string;
    std::size_t offset;
};

// Bytes of example_le() replaced from `offset` on.
struct Patch {
    const char *what;
    std::size_t offset;
    Bytes bytes;
};

// Cuts from `from` up to, not including, `to`.
struct CutRange {
    std::size_t from, to;
};

// What print_data is to write for a sample (or NULL), a description and an
// indentation.
struct PrintCase {
    const char *what;
    bool with_sample;
    const char *desc;
    unsigned int indent;
    const char *expected;
};

template <class R>
char *&string_at(R &r, const Member &m)
{
    return *reinterpret_cast<char **>(reinterpret_cast<char *>(&r) + m.offset);
}
template <class R>
const char *string_at(const R &r, const Member &m)
{
    return *reinterpret_cast<char *const *>(reinterpret_cast<const char *>(&r) + m.offset);
}
template <class R>
DDS_Long &long_at(R &r, const Member &m)
{
    return *reinterpret_cast<DDS_Long *>(reinterpret_cast<char *>(&r) + m.offset);
}
template <class R>
DDS_Long long_at(const R &r, const Member &m)
{
    return *reinterpret_cast<const DDS_Long *>(reinterpret_cast<const char *>(&r) + m.offset);
}

// An initialised record (empty 256-byte strings, integers 0), finalised on
// scope exit.
template <class Case>
struct Sample {
    typename Case::Record r{};
    Sample() { EXPECT_TRUE(Case::initialize(&r)); }
    ~Sample() { Case::finalize(&r); }
    Sample(const Sample &) = delete;
    Sample &operator=(const Sample &) = delete;
};

// Every member of `got` equals that of `want`.
template <class Case>
void expect_same(const typename Case::Record &want, const typename Case::Record &got)
{
    for (const Member &m : Case::members()) {
        if (m.is_string) {
            EXPECT_STREQ(string_at(want, m), string_at(got, m)) << m.name;
        } else {
            EXPECT_EQ(long_at(want, m), long_at(got, m)) << m.name;
        }
    }
}

// Other values in every member, to see that decoding empties or overwrites
// each of them.
template <class Case>
void fill_dirty(typename Case::Record &r)
{
    DDS_Long n = 77;
    for (const Member &m : Case::members()) {
        if (m.is_string)
            std::snprintf(string_at(r, m), 256, "garbage-%s", m.name);
        else
            long_at(r, m) = n++;
    }
}

template <class Case>
struct DirtySample : Sample<Case> {
    DirtySample() { fill_dirty<Case>(this->r); }
};

// Strings of 0 to 255 characters of any byte but the zero, any integers.
template <class Case>
void fill_random(typename Case::Record &r, std::mt19937 &rng)
{
    for (const Member &m : Case::members()) {
        if (m.is_string) {
            char *s = string_at(r, m);
            const unsigned int n = rng() % 256;
            for (unsigned int i = 0; i < n; ++i) s[i] = (char)(1 + rng() % 255);
            s[n] = '\0';
        } else {
            long_at(r, m) = (DDS_Long)rng();
        }
    }
}

template <class Case>
void fill_all_strings(typename Case::Record &r, const std::string &text)
{
    for (const Member &m : Case::members())
        if (m.is_string) std::strcpy(string_at(r, m), text.c_str());
}

// Every string member is still terminated within its 256-byte buffer.
template <class Case>
void expect_strings_terminated(const typename Case::Record &r)
{
    for (const Member &m : Case::members())
        if (m.is_string) {
            EXPECT_LT(strnlen(string_at(r, m), 256), 256u) << m.name;
        }
}

// A stream over the bytes, positioned at their start.
inline RTICdrStream stream_over(Bytes &bytes)
{
    RTICdrStream s;
    RTICdrStream_init(&s);
    RTICdrStream_set(&s, reinterpret_cast<char *>(bytes.data()), (unsigned int)bytes.size());
    return s;
}

// Encodes with the header into a fresh zero-filled buffer; empty on failure.
template <class Case>
Bytes encode(const typename Case::Record &r, RTIEncapsulationId id)
{
    Bytes out(1100);
    RTICdrStream s = stream_over(out);
    if (!Case::serialize(nullptr, &r, &s, TRUE, id, TRUE, nullptr)) return {};
    out.resize((size_t)(s._currentPosition - s._buffer));
    return out;
}

template <class Case>
RTIBool decode(Bytes bytes, typename Case::Record &into)
{
    RTICdrStream s = stream_over(bytes);
    return Case::deserialize_sample(nullptr, &into, &s, TRUE, TRUE, nullptr);
}

// Collects what the layer prints on its debug output while it lives.
struct DebugCapture {
    std::string text;
    DebugCapture()
    {
        RTILog_setDebugSink([](const char *t, void *self) { static_cast<DebugCapture *>(self)->text += t; }, this);
    }
    ~DebugCapture() { RTILog_setDebugSink(nullptr, nullptr); }
    DebugCapture(const DebugCapture &) = delete;
    DebugCapture &operator=(const DebugCapture &) = delete;
};

} // namespace vt::record_test
