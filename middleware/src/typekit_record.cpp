// Record functions over a record description.
#include "typekit/record_ops.h"

#include "dds_heap.h"

namespace vt::typekit {

RTIBool record_initialize_w_params(const RecordDesc &d, void *record, const DDS_TypeAllocationParams_t *params)
{
    if (!record || !params) return FALSE;
    for (unsigned int i = 0; i < d.member_count; ++i) {
        const MemberDesc &m = d.members[i];
        switch (m.kind) {
        case MemberKind::String: {
            char *&s = member_at<char *>(record, m);
            if (params->allocate_memory) {
                s = DDS_String_alloc(kStringMaxChars);
                if (!s) return FALSE;
            } else if (s) {
                s[0] = '\0';
            }
            break;
        }
        case MemberKind::Long: member_at<DDS_Long>(record, m) = 0; break;
        }
    }
    return TRUE;
}

RTIBool record_initialize_ex(const RecordDesc &d, void *record, int allocate_pointers, int allocate_memory)
{
    DDS_TypeAllocationParams_t params = DDS_TYPE_ALLOCATION_PARAMS_DEFAULT;
    params.allocate_pointers = (DDS_Boolean)allocate_pointers;
    params.allocate_memory = (DDS_Boolean)allocate_memory;
    return record_initialize_w_params(d, record, &params);
}

RTIBool record_initialize(const RecordDesc &d, void *record) { return record_initialize_ex(d, record, TRUE, TRUE); }

void record_finalize_w_params(const RecordDesc &d, void *record, const DDS_TypeDeallocationParams_t *params)
{
    if (!record || !params) return;
    for (unsigned int i = 0; i < d.member_count; ++i) {
        const MemberDesc &m = d.members[i];
        if (m.kind != MemberKind::String) continue;
        char *&s = member_at<char *>(record, m);
        if (s) {
            DDS_String_free(s);
            s = nullptr;
        }
    }
}

void record_finalize_ex(const RecordDesc &d, void *record, int delete_pointers)
{
    if (!record) return;
    DDS_TypeDeallocationParams_t params = DDS_TYPE_DEALLOCATION_PARAMS_DEFAULT;
    params.delete_pointers = (DDS_Boolean)delete_pointers;
    record_finalize_w_params(d, record, &params);
}

void record_finalize(const RecordDesc &d, void *record) { record_finalize_ex(d, record, TRUE); }

RTIBool record_copy(const RecordDesc &d, void *dst, const void *src)
{
    if (!dst || !src) return FALSE;
    for (unsigned int i = 0; i < d.member_count; ++i) {
        const MemberDesc &m = d.members[i];
        switch (m.kind) {
        case MemberKind::String:
            if (!RTICdrType_copyStringEx(&member_at<char *>(dst, m), member_at<char *>(src, m), kStringBound,
                                         FALSE))
                return FALSE;
            break;
        case MemberKind::Long: member_at<DDS_Long>(dst, m) = member_at<DDS_Long>(src, m); break;
        }
    }
    return TRUE;
}

} // namespace vt::typekit
