/* The type-support base: the creation hooks that the participant calls on
 * the object a registration left in the plug-in table's _userBuffer. */
#ifndef VT_DDS_TYPESUPPORT_H
#define VT_DDS_TYPESUPPORT_H

#include "dds_types.h"

class DDSDataReader;
class DDSDataWriter;

class DDSTypeSupport {
public:
    /* The participant deletes a kept object through this destructor. */
    virtual ~DDSTypeSupport() {}

    /* Wraps the layer's new reader in the typed reader that is handed out
     * for it from then on; NULL makes the creation fail. */
    virtual DDSDataReader *create_datareaderI(DDSDataReader *dataReader) = 0;
    /* Deletes a typed reader that create_datareaderI made. Not called by this layer. */
    virtual DDS_ReturnCode_t destroy_datareaderI(DDSDataReader *dataReader) = 0;
    /* The same for writers. */
    virtual DDSDataWriter *create_datawriterI(DDSDataWriter *dataWriter) = 0;
    /* Not called by this layer. */
    virtual DDS_ReturnCode_t destroy_datawriterI(DDSDataWriter *dataWriter) = 0;

protected:
    DDSTypeSupport() {}
};

#endif
