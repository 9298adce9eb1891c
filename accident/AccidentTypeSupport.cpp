// The type support of Accident, instantiated once here.
#include "AccidentTypeSupport.h"

template class typekit::TypedTypeSupport<AccidentTypeSupport, AccidentBindTraits, AccidentDataWriter,
                                         AccidentDataReader>;
