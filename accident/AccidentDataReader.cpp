// The typed reader of Accident, instantiated once here.
#include "AccidentDataReader.h"

template class typekit::TypedDataReader<AccidentDataReader, AccidentBindTraits>;
