// The type support of Position, instantiated once here.
#include "PositionTypeSupport.h"

template class vt::typekit::TypedTypeSupport<PositionTypeSupport, PositionBindTraits, PositionDataWriter,
                                         PositionDataReader>;
