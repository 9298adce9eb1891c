/* The typed data writer of Position. The type support wraps every writer of
 * the type in one; narrow turns the writer that create_datawriter handed
 * out into it. */
#ifndef VT_POSITION_DATA_WRITER_H
#define VT_POSITION_DATA_WRITER_H

#include "PositionBindTraits.h"
#include "typekit/typed_writer.h"

class PositionDataWriter : public vt::typekit::TypedDataWriter<PositionDataWriter, PositionBindTraits> {
    friend class vt::typekit::TypedDataWriter<PositionDataWriter, PositionBindTraits>;

protected:
    explicit PositionDataWriter(DDSDataWriter *impl) : TypedDataWriter(impl) {}
    ~PositionDataWriter() override {}
};

extern template class vt::typekit::TypedDataWriter<PositionDataWriter, PositionBindTraits>;

#endif
