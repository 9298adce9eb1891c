// The typed reader of Accident, instantiated once here.
#include "AccidentDataReader.h"

template class vt::typekit::TypedDataReader<AccidentDataReader, AccidentBindTraits>;
