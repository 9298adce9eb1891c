// The typed reader of Position, instantiated once here.
#include "PositionDataReader.h"

template class typekit::TypedDataReader<PositionDataReader, PositionBindTraits>;
