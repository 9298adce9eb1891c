/* Fast DDS's own log, readied before the factory is first used. Private to
 * the library. */
#ifndef VT_FASTDDS_ENGINE_LOG_H
#define VT_FASTDDS_ENGINE_LOG_H

namespace vt::fastdds {

/* Once per process: every entry of Fast DDS's log goes to standard error
 * (standard output is the programs' own) as one line without colour,
 * "TIME [CATEGORY Kind] MESSAGE -> Function NAME", its message escaped as
 * the printed reports are (terminal_escape.h). */
void prepare_engine_log();

} // namespace vt::fastdds

#endif
