/* Fast DDS's profile files, checked before Fast DDS opens them. Private to
 * the library. */
#ifndef VT_FASTDDS_ENGINE_PROFILES_H
#define VT_FASTDDS_ENGINE_PROFILES_H

#include <fastdds/dds/domain/DomainParticipantFactory.hpp>

namespace vt::fastdds {

/* Fast DDS's load_profiles(), called once per process before the first
 * participant, with the two files it would open checked first: the one
 * FASTRTPS_DEFAULT_PROFILES_FILE names and, unless SKIP_DEFAULT_XML_FILE is
 * "1", DEFAULT_FASTRTPS_PROFILES.xml in the working directory. Only a
 * regular file that opens and reads is left to Fast DDS; any other (missing,
 * unreadable, a directory, a FIFO, a device) is reported once through the
 * layer's log, its path escaped, and kept from Fast DDS, which then goes on
 * without it. A missing default file is not reported: it is optional. The
 * environment is changed only while Fast DDS loads, and put back after. */
void load_engine_profiles(eprosima::fastdds::dds::DomainParticipantFactory &factory);

} // namespace vt::fastdds

#endif
