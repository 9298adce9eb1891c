/* How a sequence treats its elements: the name that its log contexts carry
 * and the three element operations (initialise, release, copy).
 *
 * The defaults fit plain structures: initialisation value-initialises,
 * release does nothing and copy assigns. A type whose records own memory
 * specialises SequenceElementTraits, derives from SequenceElementDefaults and
 * redefines only what differs. Every element type gives its sequence a name:
 *
 *     template <> struct SequenceElementTraits<Foo> : SequenceElementDefaults<Foo> {
 *         static constexpr const char *name = "FooSeq";
 *     };
 */
#ifndef VT_DDS_SEQUENCE_TRAITS_H
#define VT_DDS_SEQUENCE_TRAITS_H

#include "dds_types.h"

template <class T>
struct SequenceElementDefaults {
    static RTIBool initialize(T *element, const DDS_TypeAllocationParams_t *)
    {
        *element = T();
        return TRUE;
    }
    static void finalize(T *, const DDS_TypeDeallocationParams_t *) {}
    static RTIBool copy(T *destination, const T *source)
    {
        *destination = *source;
        return TRUE;
    }
};

/* No `name` here on purpose: a sequence of a type that was not given one
 * does not compile. */
template <class T>
struct SequenceElementTraits : SequenceElementDefaults<T> {};

#endif
