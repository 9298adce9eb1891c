/* What the generic type support needs to know of Position. */
#ifndef VT_POSITION_TRAITS_H
#define VT_POSITION_TRAITS_H

#include <cstddef>

#include "Position.h"
#include "PlaceCodec.h"
#include "typekit/plugin_names.h"
#include "typekit/record_desc.h"

struct PositionTraits {
    using Record = Position;
    /* The members in declaration order: the description's table, and the
     * list the encoder and decoder are unrolled over at compile time. */
    static constexpr vt::typekit::MemberDesc members[] = {
        {vt::typekit::MemberKind::String, offsetof(Position, timestamp), "timestamp"},
        {vt::typekit::MemberKind::String, offsetof(Position, route), "route"},
        {vt::typekit::MemberKind::String, offsetof(Position, vehicle), "vehicle"},
        {vt::typekit::MemberKind::Long, offsetof(Position, stopNumber), "stopNumber"},
        {vt::typekit::MemberKind::Long, offsetof(Position, numStops), "numStops"},
        {vt::typekit::MemberKind::Long, offsetof(Position, timeBetweenStops), "timeBetweenStops"},
        {vt::typekit::MemberKind::String, offsetof(Position, trafficConditions), "trafficConditions"},
        {vt::typekit::MemberKind::Long, offsetof(Position, fillInRatio), "fillInRatio"},
    };
    static const vt::typekit::RecordDesc &desc();
    static DDS_TypeCode *typecode() { return Position_get_typecode(); }
    static const char *type_name() { return PositionTYPENAME; }
    static constexpr auto finalize_optional_members = &Position_finalize_optional_members;
    /* The named entry points that the plug-in table and the endpoint hook
     * carry. */
    TYPEKIT_PLUGIN_NAMES(PlaceCodec);
};

#endif
