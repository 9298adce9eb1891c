// The type support of Accident, instantiated once here.
#include "AccidentTypeSupport.h"

template class vt::typekit::TypedTypeSupport<AccidentTypeSupport, AccidentBindTraits, AccidentDataWriter,
                                         AccidentDataReader>;
