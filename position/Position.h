/* The position report: the accident report's time stamp, route, vehicle and
 * stop number, followed by the number of stops, the time between stops, the
 * traffic conditions and a fill-in ratio. Strings hold at most 255
 * characters and are owned by the record; no key. */
#ifndef VT_POSITION_H
#define VT_POSITION_H

#include "dds_types.h"
#include "type_code.h"

/* The registered type name, "Position": the name endpoints of the type are
 * recognised by. */
extern const char *PositionTYPENAME;

class Position {
public:
    DDS_Char *timestamp;
    DDS_Char *route;
    DDS_Char *vehicle;
    DDS_Long stopNumber;
    DDS_Long numStops;
    DDS_Long timeBetweenStops;
    DDS_Char *trafficConditions;
    DDS_Long fillInRatio;
};

/* The type code of the record; the same pointer on every call. */
DDS_TypeCode *Position_get_typecode(void);

/* Each string member gets an empty 256-byte buffer (allocate_memory) or is
 * emptied in its buffer; every integer becomes 0. FALSE for NULL arguments
 * or when a string cannot be allocated. */
RTIBool Position_initialize(Position *sample);
RTIBool Position_initialize_ex(Position *sample, RTIBool allocatePointers, RTIBool allocateMemory);
RTIBool Position_initialize_w_params(Position *sample, const DDS_TypeAllocationParams_t *allocParams);

/* Releases the strings and leaves them NULL; the integers keep their values. */
void Position_finalize(Position *sample);
void Position_finalize_ex(Position *sample, RTIBool deletePointers);
void Position_finalize_w_params(Position *sample, const DDS_TypeDeallocationParams_t *deallocParams);
/* Nothing to release: the record has no optional members. */
void Position_finalize_optional_members(Position *sample, RTIBool deletePointers);

/* Copies every member into dst's existing buffers; FALSE at the first string
 * that is NULL on either side or longer than 255 characters. */
RTIBool Position_copy(Position *dst, const Position *src);

#endif
