// Fast DDS's log on standard error, in plain lines.
#include "engine_log.h"

#include <fastdds/dds/log/Log.hpp>

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

#include "terminal_escape.h"

namespace {

namespace fdds = eprosima::fastdds::dds;

const char *kind_name(fdds::Log::Kind kind)
{
    switch (kind) {
    case fdds::Log::Kind::Error: return "Error";
    case fdds::Log::Kind::Warning: return "Warning";
    case fdds::Log::Kind::Info: return "Info";
    }
    return "?";
}

// Fast DDS's own consumers colour every line whatever stderr is, and print
// the message as it stands, though it may quote text from outside (a path
// from the environment, a profile's content). This one writes each entry as
// one plain line, with one write, so that lines of other threads never cut
// into it.
class PlainStderrConsumer : public fdds::LogConsumer {
public:
    void Consume(const fdds::Log::Entry &entry) override
    {
        try {
            std::string line = entry.timestamp;
            line += " [";
            line += entry.context.category ? entry.context.category : "";
            line += ' ';
            line += kind_name(entry.kind);
            line += "] ";
            vt_terminal_escape(entry.message.data(), entry.message.size(), vt_text_put_string, &line);
            if (entry.context.function && *entry.context.function) {
                line += " -> Function ";
                line += entry.context.function;
            }
            line += '\n';
            std::fwrite(line.data(), 1, line.size(), stderr);
        } catch (...) {
            // Out of memory: the entry is lost. An exception out of here
            // would end Fast DDS's log thread, and with it the process.
        }
    }
};

} // namespace

namespace vt::fastdds {

void prepare_engine_log()
{
    static std::once_flag once;
    std::call_once(once, [] {
        try {
            auto consumer = std::make_unique<PlainStderrConsumer>();
            fdds::Log::ClearConsumers();
            fdds::Log::RegisterConsumer(std::move(consumer));
        } catch (...) {
            // Out of memory here leaves Fast DDS's log where it stood (the
            // old consumer, or none when the registration itself failed);
            // the factory goes on.
        }
    });
}

} // namespace vt::fastdds
