/* The shutdown of both programs' participant. */
#ifndef VT_PARTICIPANT_SHUTDOWN_H
#define VT_PARTICIPANT_SHUTDOWN_H

#include <cstdio>

#include "dds_cpp.h"

/* Deletes everything the participant holds, then the participant; goes on
 * after a failed step, reports it on standard error with its code and
 * answers -1 for it. 0 at once for NULL. */
inline int participant_shutdown(DDSDomainParticipant *participant)
{
    int status = 0;
    if (!participant) return 0;
    DDS_ReturnCode_t retcode = participant->delete_contained_entities();
    if (retcode != DDS_RETCODE_OK) {
        std::fprintf(stderr, "delete_contained_entities error %d\n", retcode);
        status = -1;
    }
    retcode = DDSDomainParticipantFactory::get_instance()->delete_participant(participant);
    if (retcode != DDS_RETCODE_OK) {
        std::fprintf(stderr, "delete_participant error %d\n", retcode);
        status = -1;
    }
    return status;
}

#endif
