/* wreckfeed: publishes numbered accident reports on the accident topic. A
 * host program calls wreckfeed_main. */
#ifndef VT_WRECKFEED_H
#define VT_WRECKFEED_H

#include "Accident.h"
#include "AccidentDataWriter.h"

/* Joins the domain, writes `sample_count` reports (0: without end; negative:
 * none) 250 ms apart, and shuts down; 0, or -1 when set-up or shutdown failed. */
extern "C" int wreckfeed_main(int domainId, int sample_count);

/* Participant, publisher, registered type, topic and typed writer; NULL, with
 * the participant shut down, when a step fails. */
AccidentDataWriter *makeAccidentWriter(int domainId);

/* The one sample, made with the default allocation parameters; NULL on failure. */
Accident *makeAccidentInstance();

#endif
