/* The body of wreckwatch: participant, subscriber, registered type, topic and
 * a reader whose AccidentListener prints every report; then `sample_count`
 * periods of 4 s (0: without end; negative: none) and the shutdown. 0, or -1
 * when a step of the set-up or of the shutdown failed. */
#ifndef VT_SUBSCRIBER_MAIN_H
#define VT_SUBSCRIBER_MAIN_H

extern "C" int subscriber_main(int domainId, int sample_count);

#endif
