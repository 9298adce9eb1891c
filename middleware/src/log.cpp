// The layer's log: masks, message texts, sinks.
#include "dds_log.h"

#include <condition_variable>
#include <cstdint>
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

// The sinks' lock (a leaf lock: middleware/fastdds/impl.h, Locks) guards
// both sink cells. It is never held while a sink runs, so that a sink may
// log and replace sinks.
std::mutex g_sink_lock;

// Told when the last call of a replaced sink returns. Made on first use, so
// that a message logged while other units start up finds it.
std::condition_variable &sink_idle()
{
    static std::condition_variable idle;
    return idle;
}

// One installed sink with its user pointer, and the calls of it (and of the
// sinks it replaced) still running. A message made inside a call of the
// same cell on the same thread goes to the default sink, so that a sink
// that logs neither waits for itself nor calls itself without end.
template <class Sink>
class SinkCell {
public:
    constexpr explicit SinkCell(Sink fallback) : fallback_(fallback), sink_(fallback) {}

    template <class... Args>
    void call(Args... args)
    {
        if (inside_) {
            fallback_(args..., nullptr);
            return;
        }
        Sink sink;
        void *user;
        std::uint64_t generation;
        {
            std::lock_guard<std::mutex> hold(g_sink_lock);
            sink = sink_;
            user = user_;
            generation = generation_;
            ++current_calls_;
        }
        inside_ = true;
        sink(args..., user);
        inside_ = false;
        std::lock_guard<std::mutex> hold(g_sink_lock);
        if (generation == generation_)
            --current_calls_;
        else if (--replaced_calls_ == 0)
            sink_idle().notify_all();
    }

    // Installs `sink` (NULL: the default) and returns once no call of a
    // sink it replaced is running on another thread; a call on the calling
    // thread itself (a sink that replaces sinks) cannot be waited for.
    void set(Sink sink, void *user)
    {
        std::unique_lock<std::mutex> hold(g_sink_lock);
        sink_ = sink ? sink : fallback_;
        user_ = sink ? user : nullptr;
        ++generation_;
        replaced_calls_ += current_calls_;
        current_calls_ = 0;
        const int own = inside_ ? 1 : 0;
        sink_idle().wait(hold, [this, own] { return replaced_calls_ == own; });
    }

private:
    const Sink fallback_;
    Sink sink_;
    void *user_ = nullptr;
    std::uint64_t generation_ = 0;
    int current_calls_ = 0;    // calls of sink_ running
    int replaced_calls_ = 0;   // calls of sinks that set() replaced, running
    static thread_local bool inside_;
};

template <class Sink>
thread_local bool SinkCell<Sink>::inside_ = false;

SinkCell<RTILogSink> g_sink(stderr_sink);
SinkCell<RTILogDebugSink> g_debug_sink(stdout_debug_sink);

void vprint(const char *context, const RTILogMessage *message, va_list args)
{
    char text[1024];
    std::vsnprintf(text, sizeof text, message->format, args);
    g_sink.call(context, (const char *)text);
}

} // namespace

void RTILog_setSink(RTILogSink sink, void *user)
{
    g_sink.set(sink, user);
}

void RTILog_setDebugSink(RTILogDebugSink sink, void *user)
{
    g_debug_sink.set(sink, user);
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
    g_debug_sink.call((const char *)text);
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
