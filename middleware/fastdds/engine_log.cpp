// Fast DDS's log on standard error, and the check of the profile file that
// Fast DDS is about to load.
#include "engine_log.h"

#include <fastdds/dds/log/Log.hpp>
#include <fastdds/dds/log/StdoutErrConsumer.hpp>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include "dds_log.h"

namespace {

namespace fdds = eprosima::fastdds::dds;

const RTILogMessage PROFILE_UNREADABLE_ss = {
    "ERROR: profile file %s (FASTRTPS_DEFAULT_PROFILES_FILE) cannot be read: %s\n"};

// Every kind of entry to standard error. Fast DDS's parser lines about a
// profile file that the layer has already reported are left out, so that
// the fault is said once.
class StderrConsumer : public fdds::StdoutErrConsumer {
public:
    explicit StderrConsumer(std::string reported) : reported_(std::move(reported))
    {
        stderr_threshold(fdds::Log::Kind::Info);
    }

    void Consume(const fdds::Log::Entry &entry) override
    {
        if (!reported_.empty() && entry.context.category &&
            std::strcmp(entry.context.category, "XMLPARSER") == 0 &&
            entry.message.find("'" + reported_ + "'") != std::string::npos)
            return;
        fdds::StdoutErrConsumer::Consume(entry);
    }

private:
    const std::string reported_;
};

// The profile file named in the environment when it cannot be read (it is
// then reported), else the empty string. A directory opens but does not
// read, so one byte is read to tell.
std::string unreadable_profile_file()
{
    const char *path = std::getenv("FASTRTPS_DEFAULT_PROFILES_FILE");
    if (!path || !*path) return {};
    errno = 0;
    std::FILE *file = std::fopen(path, "r");
    int error = file ? 0 : errno;
    if (file) {
        if (std::fgetc(file) == EOF && std::ferror(file)) error = errno ? errno : EIO;
        std::fclose(file);
    }
    if (!file && error == 0) error = EIO;
    if (error == 0) return {};
    DDSLog_emit(RTI_LOG_BIT_EXCEPTION, DDS_SUBMODULE_MASK_DOMAIN, "DDSDomainParticipantFactory",
                &PROFILE_UNREADABLE_ss, path, std::strerror(error));
    return path;
}

} // namespace

namespace vt::fastdds {

void prepare_engine_log()
{
    static std::once_flag once;
    std::call_once(once, [] {
        try {
            auto consumer = std::make_unique<StderrConsumer>(unreadable_profile_file());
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
