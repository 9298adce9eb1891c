// Member-wise operations on a sample of any record, over its description:
// ownership, filling with stale values, comparison and the bound check of
// its strings.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "dds_types.h"
#include "typekit/record_desc.h"

namespace vt::fuzz {

// A sample made by the record's create_data, destroyed on scope exit.
template <class Api>
class OwnedSample {
public:
    using Record = typename Api::Record;
    OwnedSample() : sample_(Api::create()) {}
    ~OwnedSample() { Api::destroy(sample_); }
    OwnedSample(const OwnedSample &) = delete;
    OwnedSample &operator=(const OwnedSample &) = delete;
    Record *get() const { return sample_; }
    Record &operator*() const { return *sample_; }

private:
    Record *sample_;
};

// Gives every member a non-empty value that depends on `variant`, so that
// a decoder that leaves a member untouched is seen in a comparison.
template <class Api>
void fill_stale(typename Api::Record &r, int variant)
{
    const vt::typekit::RecordDesc &d = Api::Traits::desc();
    for (unsigned int i = 0; i < d.member_count; ++i) {
        const vt::typekit::MemberDesc &m = d.members[i];
        switch (m.kind) {
        case vt::typekit::MemberKind::String:
            std::strcpy(vt::typekit::member_at<char *>(&r, m), variant ? "stale value, second" : "stale");
            break;
        case vt::typekit::MemberKind::Long: vt::typekit::member_at<DDS_Long>(&r, m) = variant ? -1 : 0x5A5A5A5A; break;
        }
    }
}

template <class Api>
bool same_sample(const typename Api::Record &a, const typename Api::Record &b)
{
    const vt::typekit::RecordDesc &d = Api::Traits::desc();
    for (unsigned int i = 0; i < d.member_count; ++i) {
        const vt::typekit::MemberDesc &m = d.members[i];
        switch (m.kind) {
        case vt::typekit::MemberKind::String:
            if (std::strcmp(vt::typekit::member_at<char *>(&a, m), vt::typekit::member_at<char *>(&b, m)) != 0)
                return false;
            break;
        case vt::typekit::MemberKind::Long:
            if (vt::typekit::member_at<DDS_Long>(&a, m) != vt::typekit::member_at<DDS_Long>(&b, m)) return false;
            break;
        }
    }
    return true;
}

// Every string is there and ends within its buffer of kStringBound bytes.
template <class Api>
bool strings_bounded(const typename Api::Record &r)
{
    const vt::typekit::RecordDesc &d = Api::Traits::desc();
    for (unsigned int i = 0; i < d.member_count; ++i) {
        const vt::typekit::MemberDesc &m = d.members[i];
        if (m.kind != vt::typekit::MemberKind::String) continue;
        const char *s = vt::typekit::member_at<char *>(&r, m);
        if (!s || strnlen(s, vt::typekit::kStringBound) >= vt::typekit::kStringBound) return false;
    }
    return true;
}

// One member's value, as the text-form checks compare it.
struct MemberValue {
    const char *name;
    bool is_string;
    std::string text;
    long long integer;
};

template <class Api>
std::vector<MemberValue> member_values(const typename Api::Record &r)
{
    const vt::typekit::RecordDesc &d = Api::Traits::desc();
    std::vector<MemberValue> out;
    for (unsigned int i = 0; i < d.member_count; ++i) {
        const vt::typekit::MemberDesc &m = d.members[i];
        if (m.kind == vt::typekit::MemberKind::String)
            out.push_back({m.name, true, vt::typekit::member_at<char *>(&r, m), 0});
        else
            out.push_back({m.name, false, {}, vt::typekit::member_at<DDS_Long>(&r, m)});
    }
    return out;
}

} // namespace vt::fuzz
