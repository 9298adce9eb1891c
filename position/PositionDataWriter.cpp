// The typed writer of Position, instantiated once here.
#include "PositionDataWriter.h"

template class vt::typekit::TypedDataWriter<PositionDataWriter, PositionBindTraits>;
