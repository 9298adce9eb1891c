// The typed writer of Accident, instantiated once here.
#include "AccidentDataWriter.h"

template class typekit::TypedDataWriter<AccidentDataWriter, AccidentBindTraits>;
