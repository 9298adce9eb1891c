// A capturing sink for the layer's log: while a LogCapture lives, every
// message that passes the masks is recorded with its context, its formatted
// text and the level that the level hook was called with.
#ifndef VT_TEST_LOG_CAPTURE_H
#define VT_TEST_LOG_CAPTURE_H

#include <ostream>
#include <string>
#include <vector>

struct LogEntry {
    std::string context;
    std::string text;
    int level = 1;
};

bool operator==(const LogEntry &a, const LogEntry &b);
std::ostream &operator<<(std::ostream &out, const LogEntry &e);

class LogCapture {
public:
    /* Sets the instrumentation mask to `levels` and every submodule bit;
     * both masks and the level hook are restored on destruction. */
    explicit LogCapture(unsigned int levels = 0x1);
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    const std::vector<LogEntry> &entries() const { return entries_; }
    void clear() { entries_.clear(); }

private:
    static void sink(const char *context, const char *text, void *user);
    static void level_hook(int level);

    std::vector<LogEntry> entries_;
    int pending_level_ = 0;
    unsigned int saved_levels_;
    unsigned int saved_submodules_;
    void (*saved_hook_)(int);
};

/* Level-1 entries, the common case in expectations. */
inline LogEntry err(const char *context, const char *text) { return LogEntry{context, text, 1}; }

#endif
