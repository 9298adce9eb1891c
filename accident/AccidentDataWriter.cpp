// The typed writer of Accident, instantiated once here.
#include "AccidentDataWriter.h"

template class vt::typekit::TypedDataWriter<AccidentDataWriter, AccidentBindTraits>;
