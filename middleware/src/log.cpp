// The layer's log: masks, message texts, sinks.
#include "dds_log.h"

#include <cstdio>
#include <mutex>

unsigned int DDSLog_g_instrumentationMask = RTI_LOG_BIT_EXCEPTION;
unsigned int DDSLog_g_submoduleMask = DDS_SUBMODULE_MASK_ALL;
void (*RTILog_setLogLevel)(int level) = nullptr;

const RTILogMessage DDS_LOG_BAD_PARAMETER_s = {"ERROR: Bad parameter: %s\n"};
const RTILogMessage RTI_LOG_ASSERT_FAILURE_s = {"!assert %s\n"};
const RTILogMessage RTI_LOG_INSUFFICIENT_SPACE_FAILURE_dd = {"available space %d < %d\n"};
const RTILogMessage RTI_LOG_MALLOC_FAILURE_d = {"!malloc %lu bytes\n"};
const RTILogMessage DDS_LOG_SEQUENCE_NOT_OWNER = {"ERROR: Sequence does not own element buffer\n"};
const RTILogMessage DDS_LOG_MEMORY_ALLOCATED_dd = {"memory allocation: original %d, new %d\n"};
const RTILogMessage DDS_LOG_SET_FAILURE_s = {"ERROR: Failed to set %s\n"};
const RTILogMessage DDS_LOG_GET_FAILURE_s = {"ERROR: Failed to get %s\n"};
const RTILogMessage RTI_LOG_CREATION_FAILURE_s = {"!create %s\n"};
const RTILogMessage RTI_LOG_ANY_FAILURE_s = {"!%s\n"};
const RTILogMessage DDS_LOG_LOCK_ENTITY_FAILURE = {"ERROR: failed to lock entity\n"};
const RTILogMessage DDS_LOG_UNLOCK_ENTITY_FAILURE = {"ERROR: failed to unlock entity\n"};
const RTILogMessage DDS_LOG_USER_TYPE_NOT_REGISTERED = {"user type not registered with participant\n"};
const RTILogMessage DDS_LOG_SAMPLE_REJECTED_s = {"ERROR: sample rejected: %s\n"};

namespace {

void stderr_sink(const char *context, const char *text, void *)
{
    std::fprintf(stderr, "%s:%s", context, text);
}

void stdout_debug_sink(const char *text, void *)
{
    std::fputs(text, stdout);
}

std::mutex g_sink_lock;
RTILogSink g_sink = stderr_sink;
void *g_sink_user = nullptr;
RTILogDebugSink g_debug_sink = stdout_debug_sink;
void *g_debug_user = nullptr;

void vprint(const char *context, const RTILogMessage *message, va_list args)
{
    char text[1024];
    std::vsnprintf(text, sizeof text, message->format, args);
    std::lock_guard<std::mutex> hold(g_sink_lock);
    g_sink(context, text, g_sink_user);
}

} // namespace

void RTILog_setSink(RTILogSink sink, void *user)
{
    std::lock_guard<std::mutex> hold(g_sink_lock);
    g_sink = sink ? sink : stderr_sink;
    g_sink_user = sink ? user : nullptr;
}

void RTILog_setDebugSink(RTILogDebugSink sink, void *user)
{
    std::lock_guard<std::mutex> hold(g_sink_lock);
    g_debug_sink = sink ? sink : stdout_debug_sink;
    g_debug_user = sink ? user : nullptr;
}

void RTILog_printContextAndMsg(const char *context, const RTILogMessage *message, ...)
{
    va_list args;
    va_start(args, message);
    vprint(context, message, args);
    va_end(args);
}

void RTILog_debug(const char *format, ...)
{
    char text[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::lock_guard<std::mutex> hold(g_sink_lock);
    g_debug_sink(text, g_debug_user);
}

void DDSLog_emit(int level, unsigned int submodule, const char *context,
                 const RTILogMessage *message, ...)
{
    if (!(DDSLog_g_instrumentationMask & (unsigned int)level) || !(DDSLog_g_submoduleMask & submodule))
        return;
    if (RTILog_setLogLevel) RTILog_setLogLevel(level);
    va_list args;
    va_start(args, message);
    vprint(context, message, args);
    va_end(args);
}
