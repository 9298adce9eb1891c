// The type support of Position, instantiated once here.
#include "PositionTypeSupport.h"

template class typekit::TypedTypeSupport<PositionTypeSupport, PositionBindTraits, PositionDataWriter,
                                         PositionDataReader>;
