/* The typed data reader of Position. The type support wraps every reader of
 * the type in one, and that is the reader its listener is handed; narrow
 * turns a DDSDataReader* into it. */
#ifndef VT_POSITION_DATA_READER_H
#define VT_POSITION_DATA_READER_H

#include "PositionBindTraits.h"
#include "typekit/typed_reader.h"

class PositionDataReader : public vt::typekit::TypedDataReader<PositionDataReader, PositionBindTraits> {
    friend class vt::typekit::TypedDataReader<PositionDataReader, PositionBindTraits>;

protected:
    explicit PositionDataReader(DDSDataReader *impl) : TypedDataReader(impl) {}
    ~PositionDataReader() override {}
};

extern template class vt::typekit::TypedDataReader<PositionDataReader, PositionBindTraits>;

#endif
