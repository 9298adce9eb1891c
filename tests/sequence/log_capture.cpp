/*
 * Swaps the log's masks, level hook and sink for its own while a LogCapture lives. The level hook
 * stores a message's level and the sink then joins it with the context and text into an entry. The
 * hook receives no user pointer and finds its object through g_active, so only one capture may
 * live at a time.
 */
#include "log_capture.h"

#include "dds_log.h"

namespace {
LogCapture *g_active = nullptr;
}

bool operator==(const LogEntry &a, const LogEntry &b)
{
    return a.context == b.context && a.text == b.text && a.level == b.level;
}

std::ostream &operator<<(std::ostream &out, const LogEntry &e)
{
    return out << "{" << e.context << ", \"" << e.text << "\", level " << e.level << "}";
}

LogCapture::LogCapture(unsigned int levels)
    : saved_levels_(DDSLog_g_instrumentationMask), saved_submodules_(DDSLog_g_submoduleMask),
      saved_hook_(RTILog_setLogLevel)
{
    g_active = this;
    DDSLog_g_instrumentationMask = levels;
    DDSLog_g_submoduleMask = DDS_SUBMODULE_MASK_ALL;
    RTILog_setLogLevel = level_hook;
    RTILog_setSink(sink, this);
}

LogCapture::~LogCapture()
{
    RTILog_setSink(nullptr, nullptr);
    RTILog_setLogLevel = saved_hook_;
    DDSLog_g_instrumentationMask = saved_levels_;
    DDSLog_g_submoduleMask = saved_submodules_;
    g_active = nullptr;
}

void LogCapture::level_hook(int level)
{
    if (g_active) g_active->pending_level_ = level;
}

void LogCapture::sink(const char *context, const char *text, void *user)
{
    auto *self = static_cast<LogCapture *>(user);
    self->entries_.push_back(LogEntry{context, text, self->pending_level_});
    // Reset so that a message without a hook call shows level 0, not its predecessor's level.
    self->pending_level_ = 0;
}
