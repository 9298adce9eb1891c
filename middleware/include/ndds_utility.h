/* Utilities of the layer. */
#ifndef VT_NDDS_UTILITY_H
#define VT_NDDS_UTILITY_H

#include "dds_values.h"

class NDDSUtility {
public:
    /* Returns after `duration` has passed (at once for a negative one). */
    static void sleep(const DDS_Duration_t &duration);
};

#endif
