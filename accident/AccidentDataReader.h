/* The typed data reader of Accident. The type support wraps every reader of
 * the type in one, and that is the reader its listener is handed; narrow
 * turns a DDSDataReader* into it. */
#ifndef VT_ACCIDENT_DATA_READER_H
#define VT_ACCIDENT_DATA_READER_H

#include "AccidentBindTraits.h"
#include "typekit/typed_reader.h"

class AccidentDataReader : public vt::typekit::TypedDataReader<AccidentDataReader, AccidentBindTraits> {
    friend class vt::typekit::TypedDataReader<AccidentDataReader, AccidentBindTraits>;

protected:
    explicit AccidentDataReader(DDSDataReader *impl) : TypedDataReader(impl) {}
    ~AccidentDataReader() override {}
};

extern template class vt::typekit::TypedDataReader<AccidentDataReader, AccidentBindTraits>;

#endif
