/* The element operations of a sequence of records that own their strings:
 * initialise, release and copy through the record's own functions. A record
 * type's sequence header specialises SequenceElementTraits with them and its
 * name:
 *
 *     template <> struct SequenceElementTraits<Foo>
 *         : vt::typekit::RecordElements<Foo, Foo_initialize_w_params, Foo_finalize_w_params, Foo_copy> {
 *         static constexpr const char *name = "FooSeq";
 *     };
 */
#ifndef VT_TYPEKIT_RECORD_SEQUENCE_H
#define VT_TYPEKIT_RECORD_SEQUENCE_H

#include "dds_sequence_traits.h"
#include "dds_types.h"

namespace vt::typekit {

template <class Record, RTIBool (*Initialize)(Record *, const DDS_TypeAllocationParams_t *),
          void (*Finalize)(Record *, const DDS_TypeDeallocationParams_t *),
          RTIBool (*Copy)(Record *, const Record *)>
struct RecordElements : SequenceElementDefaults<Record> {
    static RTIBool initialize(Record *record, const DDS_TypeAllocationParams_t *params)
    {
        return Initialize(record, params);
    }
    static void finalize(Record *record, const DDS_TypeDeallocationParams_t *params) { Finalize(record, params); }
    static RTIBool copy(Record *destination, const Record *source) { return Copy(destination, source); }
};

} // namespace vt::typekit

#endif
