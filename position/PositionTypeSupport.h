/* The type-support class of Position: registration with a participant under
 * a name, the type name and type code, the sample services, and the
 * creation hooks that wrap the type's endpoints in PositionDataReader and
 * PositionDataWriter. */
#ifndef VT_POSITION_TYPE_SUPPORT_H
#define VT_POSITION_TYPE_SUPPORT_H

#include "PositionBindTraits.h"
#include "PositionDataReader.h"
#include "PositionDataWriter.h"
#include "typekit/typed_type_support.h"

class PositionTypeSupport
    : public typekit::TypedTypeSupport<PositionTypeSupport, PositionBindTraits, PositionDataWriter,
                                       PositionDataReader> {
    friend class typekit::TypedTypeSupport<PositionTypeSupport, PositionBindTraits, PositionDataWriter,
                                           PositionDataReader>;
    PositionTypeSupport() {}

public:
    ~PositionTypeSupport() override {}
};

extern template class typekit::TypedTypeSupport<PositionTypeSupport, PositionBindTraits, PositionDataWriter,
                                                PositionDataReader>;

#endif
