// What the factory, the participants, their type registrations and topics
// share: the domain's log and Fast DDS's participant factory.
#ifndef VT_FASTDDS_DOMAIN_H
#define VT_FASTDDS_DOMAIN_H

#include <fastdds/dds/domain/DomainParticipantFactory.hpp>

#include "dds_log.h"

namespace vt::fastdds {

constexpr unsigned int kDomainLog = DDS_SUBMODULE_MASK_DOMAIN;

// Logs a bad parameter `what` of the domain operation `context`.
inline void log_bad_domain(const char *context, const char *what)
{
    DDSLog_emit(RTI_LOG_BIT_EXCEPTION, kDomainLog, context, &DDS_LOG_BAD_PARAMETER_s, what);
}

// Fast DDS's participant factory, with Fast DDS's log readied and the
// profiles of FASTRTPS_DEFAULT_PROFILES_FILE loaded (its default profile is
// then the factory's default participant QoS).
eprosima::fastdds::dds::DomainParticipantFactory *fast_factory();

} // namespace vt::fastdds

#endif
