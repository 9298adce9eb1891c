/* What the generic type support needs to know of Accident. */
#ifndef VT_ACCIDENT_TRAITS_H
#define VT_ACCIDENT_TRAITS_H

#include <cstddef>

#include "Accident.h"
#include "WreckCodec.h"
#include "typekit/plugin_names.h"
#include "typekit/record_desc.h"

struct AccidentTraits {
    using Record = Accident;
    /* The members in declaration order: the description's table, and the
     * list the encoder and decoder are unrolled over at compile time. */
    static constexpr vt::typekit::MemberDesc members[] = {
        {vt::typekit::MemberKind::String, offsetof(Accident, timestamp), "timestamp"},
        {vt::typekit::MemberKind::String, offsetof(Accident, route), "route"},
        {vt::typekit::MemberKind::String, offsetof(Accident, vehicle), "vehicle"},
        {vt::typekit::MemberKind::Long, offsetof(Accident, stopNumber), "stopNumber"},
    };
    static const vt::typekit::RecordDesc &desc();
    static DDS_TypeCode *typecode() { return Accident_get_typecode(); }
    static const char *type_name() { return AccidentTYPENAME; }
    static constexpr auto finalize_optional_members = &Accident_finalize_optional_members;
    /* The named entry points that the plug-in table and the endpoint hook
     * carry. */
    TYPEKIT_PLUGIN_NAMES(WreckCodec);
};

#endif
