// The typed writer of Position, instantiated once here.
#include "PositionDataWriter.h"

template class typekit::TypedDataWriter<PositionDataWriter, PositionBindTraits>;
