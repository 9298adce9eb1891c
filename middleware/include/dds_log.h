/* The layer's log: an instrumentation mask of level bits, a submodule mask,
 * fixed message descriptors and one output call. A message is made only when
 * both masks let it through; by default errors reach standard error. */
#ifndef VT_DDS_LOG_H
#define VT_DDS_LOG_H

#include <cstdarg>

/* Level bits of DDSLog_g_instrumentationMask. */
enum {
    RTI_LOG_BIT_EXCEPTION = 0x1,
    RTI_LOG_BIT_WARN = 0x2,
    RTI_LOG_BIT_LOCAL = 0x4,
    RTI_LOG_BIT_REMOTE = 0x8,
    RTI_LOG_BIT_PERIODIC = 0x10,
    RTI_LOG_BIT_CONTENT = 0x20
};

/* Submodule bits of DDSLog_g_submoduleMask. */
enum {
    DDS_SUBMODULE_MASK_SEQUENCE = 0x1,
    DDS_SUBMODULE_MASK_DOMAIN = 0x2,
    DDS_SUBMODULE_MASK_TOPIC = 0x4,
    DDS_SUBMODULE_MASK_PUBLICATION = 0x8,
    DDS_SUBMODULE_MASK_DATA = 0x10,
    DDS_SUBMODULE_MASK_SUBSCRIPTION = 0x20,
    DDS_SUBMODULE_MASK_ALL = 0xFFFFFFFF
};

/* A message descriptor: a printf format whose suffix tells its arguments. */
struct RTILogMessage {
    const char *format;
};

extern unsigned int DDSLog_g_instrumentationMask; /* default: exceptions only */
extern unsigned int DDSLog_g_submoduleMask;       /* default: every submodule */

/* Called with the level just before a message is made, when set. */
extern void (*RTILog_setLogLevel)(int level);

/* Formats `message` with the arguments and hands context and text to the sink. */
void RTILog_printContextAndMsg(const char *context, const RTILogMessage *message, ...);

/* Debug output of sample printing; writes to standard output by default. */
void RTILog_debug(const char *format, ...);

/* Where formatted messages go. The default writes "context:text" (the text
 * as it is, with no blank between) to stderr.
 *
 * A sink runs on the thread that logs, any thread of the application or of
 * Fast DDS, with no lock of the log held: calls may overlap, and a sink may
 * log and set sinks itself. A message logged inside a sink call on the same
 * thread goes to the default sink of its kind (stderr, stdout), not to the
 * sink again. RTILog_setSink and RTILog_setDebugSink return once no call of
 * a sink they replaced is running on another thread, so that its user data
 * may then go; a sink must therefore not wait for a thread that replaces
 * sinks. A sink may be called while the layer holds a participant's lock:
 * it must not wait for another thread that uses the layer (see
 * middleware/fastdds/impl.h, Locks). */
typedef void (*RTILogSink)(const char *context, const char *text, void *user);
void RTILog_setSink(RTILogSink sink, void *user);       /* NULL restores the default */
typedef void (*RTILogDebugSink)(const char *text, void *user);
void RTILog_setDebugSink(RTILogDebugSink sink, void *user); /* NULL restores stdout */

/* The gate every log call of the layer and the type support goes through:
 * checks the level and submodule bits, calls the level hook, then prints. */
void DDSLog_emit(int level, unsigned int submodule, const char *context,
                 const RTILogMessage *message, ...);

/* Message descriptors with their texts. */
extern const RTILogMessage DDS_LOG_BAD_PARAMETER_s;          /* "ERROR: Bad parameter: %s\n" */
extern const RTILogMessage RTI_LOG_ASSERT_FAILURE_s;         /* "!assert %s\n" */
extern const RTILogMessage RTI_LOG_INSUFFICIENT_SPACE_FAILURE_dd; /* "available space %d < %d\n" */
extern const RTILogMessage RTI_LOG_MALLOC_FAILURE_d;         /* "!malloc %lu bytes\n" */
extern const RTILogMessage DDS_LOG_SEQUENCE_NOT_OWNER;       /* "ERROR: Sequence does not own element buffer\n" */
extern const RTILogMessage DDS_LOG_MEMORY_ALLOCATED_dd;      /* "memory allocation: original %d, new %d\n" */
extern const RTILogMessage DDS_LOG_SET_FAILURE_s;            /* "ERROR: Failed to set %s\n" */
extern const RTILogMessage DDS_LOG_GET_FAILURE_s;            /* "ERROR: Failed to get %s\n" */
extern const RTILogMessage RTI_LOG_CREATION_FAILURE_s;       /* "!create %s\n" */
extern const RTILogMessage RTI_LOG_ANY_FAILURE_s;            /* "!%s\n" */
extern const RTILogMessage DDS_LOG_LOCK_ENTITY_FAILURE;      /* "ERROR: failed to lock entity\n" */
extern const RTILogMessage DDS_LOG_UNLOCK_ENTITY_FAILURE;    /* "ERROR: failed to unlock entity\n" */
extern const RTILogMessage DDS_LOG_USER_TYPE_NOT_REGISTERED; /* "user type not registered with participant\n" */
extern const RTILogMessage DDS_LOG_SAMPLE_REJECTED_s;        /* "ERROR: sample rejected: %s\n" */

#endif
