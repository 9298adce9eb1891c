/* The type-support class of Accident: registration with a participant under
 * a name, the type name and type code, the sample services, and the
 * creation hooks that wrap the type's endpoints in AccidentDataReader and
 * AccidentDataWriter. */
#ifndef VT_ACCIDENT_TYPE_SUPPORT_H
#define VT_ACCIDENT_TYPE_SUPPORT_H

#include "AccidentBindTraits.h"
#include "AccidentDataReader.h"
#include "AccidentDataWriter.h"
#include "typekit/typed_type_support.h"

class AccidentTypeSupport
    : public vt::typekit::TypedTypeSupport<AccidentTypeSupport, AccidentBindTraits, AccidentDataWriter,
                                       AccidentDataReader> {
    friend class vt::typekit::TypedTypeSupport<AccidentTypeSupport, AccidentBindTraits, AccidentDataWriter,
                                           AccidentDataReader>;
    AccidentTypeSupport() {}

public:
    ~AccidentTypeSupport() override {}
};

extern template class vt::typekit::TypedTypeSupport<AccidentTypeSupport, AccidentBindTraits, AccidentDataWriter,
                                                AccidentDataReader>;

#endif
