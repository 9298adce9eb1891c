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
    : public vt::typekit::TypedTypeSupport<PositionTypeSupport, PositionBindTraits, PositionDataWriter,
                                       PositionDataReader> {
    friend class vt::typekit::TypedTypeSupport<PositionTypeSupport, PositionBindTraits, PositionDataWriter,
                                           PositionDataReader>;
    PositionTypeSupport() {}

public:
    ~PositionTypeSupport() override {}
};

extern template class vt::typekit::TypedTypeSupport<PositionTypeSupport, PositionBindTraits, PositionDataWriter,
                                                PositionDataReader>;

#endif
