/* What the generic type support needs to know of Position. */
#ifndef VT_POSITION_TRAITS_H
#define VT_POSITION_TRAITS_H

#include "Position.h"
#include "typekit/record_desc.h"

struct PositionTraits {
    using Record = Position;
    static const typekit::RecordDesc &desc();
    static DDS_TypeCode *typecode() { return Position_get_typecode(); }
    static const char *type_name() { return PositionTYPENAME; }
    static void finalize_optional_members(Position *sample, RTIBool deletePointers)
    {
        Position_finalize_optional_members(sample, deletePointers);
    }
};

#endif
