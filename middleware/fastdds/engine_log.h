/* Fast DDS's own log and profile file, readied before the factory is first
 * used. Private to the library. */
#ifndef VT_FASTDDS_ENGINE_LOG_H
#define VT_FASTDDS_ENGINE_LOG_H

namespace vt::fastdds {

/* Once per process: every entry of Fast DDS's log goes to standard error
 * (standard output is the programs' own), and a profile file named by
 * FASTRTPS_DEFAULT_PROFILES_FILE that cannot be read is reported once
 * through the layer's log, in place of Fast DDS's own lines about it. */
void prepare_engine_log();

} // namespace vt::fastdds

#endif
