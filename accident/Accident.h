/* The accident report: a time stamp, a route and a vehicle (strings of at
 * most 255 characters that the record owns) and a stop number; no key. */
#ifndef VT_ACCIDENT_H
#define VT_ACCIDENT_H

#include "dds_types.h"
#include "type_code.h"

/* The registered type name, "Accident": the name endpoints of the type are
 * recognised by. */
extern const char *AccidentTYPENAME;

class Accident {
public:
    DDS_Char *timestamp;
    DDS_Char *route;
    DDS_Char *vehicle;
    DDS_Long stopNumber;
};

/* The type code of the record; the same pointer on every call. */
DDS_TypeCode *Accident_get_typecode(void);

/* Each string member gets an empty 256-byte buffer (allocate_memory) or is
 * emptied in its buffer; stopNumber becomes 0. FALSE for NULL arguments or
 * when a string cannot be allocated. */
RTIBool Accident_initialize(Accident *sample);
RTIBool Accident_initialize_ex(Accident *sample, RTIBool allocatePointers, RTIBool allocateMemory);
RTIBool Accident_initialize_w_params(Accident *sample, const DDS_TypeAllocationParams_t *allocParams);

/* Releases the strings and leaves them NULL; stopNumber keeps its value. */
void Accident_finalize(Accident *sample);
void Accident_finalize_ex(Accident *sample, RTIBool deletePointers);
void Accident_finalize_w_params(Accident *sample, const DDS_TypeDeallocationParams_t *deallocParams);
/* Nothing to release: the record has no optional members. */
void Accident_finalize_optional_members(Accident *sample, RTIBool deletePointers);

/* Copies every member into dst's existing buffers; FALSE at the first string
 * that is NULL on either side or longer than 255 characters. */
RTIBool Accident_copy(Accident *dst, const Accident *src);

#endif
