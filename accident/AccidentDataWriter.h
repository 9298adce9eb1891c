/* The typed data writer of Accident. The type support wraps every writer of
 * the type in one; narrow turns the writer that create_datawriter handed
 * out into it. */
#ifndef VT_ACCIDENT_DATA_WRITER_H
#define VT_ACCIDENT_DATA_WRITER_H

#include "AccidentBindTraits.h"
#include "typekit/typed_writer.h"

class AccidentDataWriter : public vt::typekit::TypedDataWriter<AccidentDataWriter, AccidentBindTraits> {
    friend class vt::typekit::TypedDataWriter<AccidentDataWriter, AccidentBindTraits>;

protected:
    explicit AccidentDataWriter(DDSDataWriter *impl) : TypedDataWriter(impl) {}
    ~AccidentDataWriter() override {}
};

extern template class vt::typekit::TypedDataWriter<AccidentDataWriter, AccidentBindTraits>;

#endif
