// The typed reader of Position, instantiated once here.
#include "PositionDataReader.h"

template class vt::typekit::TypedDataReader<PositionDataReader, PositionBindTraits>;
