// The check of the profile files Fast DDS is about to load. Fast DDS opens
// them with fopen, which waits on a FIFO until someone writes to it: a
// profile path naming one would hold the program before its first
// participant.
#include "engine_profiles.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "dds_log.h"
#include "terminal_escape.h"

namespace {

constexpr const char *kNamedVariable = "FASTRTPS_DEFAULT_PROFILES_FILE";
constexpr const char *kSkipVariable = "SKIP_DEFAULT_XML_FILE";
constexpr const char *kDefaultFile = "DEFAULT_FASTRTPS_PROFILES.xml";

const RTILogMessage PROFILE_UNREADABLE_sss = {"ERROR: profile file %s (%s) cannot be read: %s\n"};

std::string not_regular(mode_t mode)
{
    if (S_ISDIR(mode)) return std::strerror(EISDIR);
    const char *kind = S_ISFIFO(mode) ? "a FIFO" : S_ISSOCK(mode) ? "a socket" : "a device";
    return std::string("not a regular file (") + kind + ")";
}

// Why `path` is no file for Fast DDS to open, or the empty string when it
// is one: a regular file that opens and reads. Never blocks: a path that
// stat shows to be anything else is not opened, and the open itself is
// non-blocking and its descriptor checked again, so that a FIFO put in its
// place in between is not waited on either. `error` is the errno behind
// the reason (0 when it is not an errno).
std::string unusable_reason(const char *path, int &error)
{
    error = 0;
    struct stat st;
    if (::stat(path, &st) != 0) {
        error = errno;
        return std::strerror(error);
    }
    if (!S_ISREG(st.st_mode)) return not_regular(st.st_mode);
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return std::strerror(error);
    }
    std::string reason;
    char byte;
    if (::fstat(fd, &st) != 0)
        error = errno;
    else if (!S_ISREG(st.st_mode))
        reason = not_regular(st.st_mode);
    else if (::read(fd, &byte, 1) < 0)
        error = errno;
    ::close(fd);
    if (error != 0) reason = std::strerror(error);
    return reason;
}

// True when `path` may be left to Fast DDS; else reports it as the file of
// `source`, unless it is missing and `missing_is_quiet`.
bool usable(const char *path, const char *source, bool missing_is_quiet)
{
    int error = 0;
    const std::string reason = unusable_reason(path, error);
    if (reason.empty()) return true;
    if (missing_is_quiet && error == ENOENT) return true;
    std::string shown;
    vt_terminal_escape(path, std::strlen(path), vt_text_put_string, &shown);
    DDSLog_emit(RTI_LOG_BIT_EXCEPTION, DDS_SUBMODULE_MASK_DOMAIN, "DDSDomainParticipantFactory",
                &PROFILE_UNREADABLE_sss, shown.c_str(), source, reason.c_str());
    return false;
}

// Sets (value) or removes (null) an environment variable for the life of
// the object, and then puts back what was there.
class EnvironmentOverride {
public:
    EnvironmentOverride(const char *name, const char *value) : name_(name)
    {
        const char *old = std::getenv(name);
        if (old) old_ = old;
        const int rc = value ? ::setenv(name, value, 1) : ::unsetenv(name);
        if (rc != 0) throw std::bad_alloc();
    }
    ~EnvironmentOverride()
    {
        if (old_)
            (void)::setenv(name_, old_->c_str(), 1);
        else
            (void)::unsetenv(name_);
    }
    EnvironmentOverride(const EnvironmentOverride &) = delete;
    EnvironmentOverride &operator=(const EnvironmentOverride &) = delete;

private:
    const char *name_;
    std::optional<std::string> old_;
};

} // namespace

namespace vt::fastdds {

void load_engine_profiles(eprosima::fastdds::dds::DomainParticipantFactory &factory)
{
    // An empty name is left to Fast DDS, which says so itself.
    const char *named = std::getenv(kNamedVariable);
    const bool hide_named = named && *named && !usable(named, kNamedVariable, false);
    const char *skip = std::getenv(kSkipVariable);
    const bool hide_default =
        !(skip && std::strcmp(skip, "1") == 0) && !usable(kDefaultFile, "the default in the working directory", true);

    std::optional<EnvironmentOverride> no_named, no_default;
    if (hide_named) no_named.emplace(kNamedVariable, nullptr);
    if (hide_default) no_default.emplace(kSkipVariable, "1");
    factory.load_profiles();
}

} // namespace vt::fastdds
