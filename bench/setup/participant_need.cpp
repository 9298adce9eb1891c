// participant_need: what one Fast DDS participant's set-up takes from the
// process, for the profile in FASTRTPS_DEFAULT_PROFILES_FILE (or Fast DDS's
// default transports without one). Straight on Fast DDS, without our layer,
// so that the layer's own check does not enter the figures.
//
//   participant_need [domain]
//
// Prints, for a participant made and kept:
//   - threads started, VmSize and VmPeak growth, heap growth (mallinfo2),
//     descriptors and sockets opened;
//   - the smallest room above the process's VmSize at the call (RLIMIT_AS)
//     and the fewest free descriptors (RLIMIT_NOFILE) under which a child
//     made by fork still creates the participant with all of its sockets,
//     found by bisection.
// Run it with the default stack size of the machine's programs, and only
// inside a private network namespace (unshare -n with lo up): it creates
// participants.
#include <fastdds/dds/domain/DomainParticipant.hpp>
#include <fastdds/dds/domain/DomainParticipantFactory.hpp>

#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace fdds = eprosima::fastdds::dds;

namespace {

long status_kib(const char *name)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const size_t n = std::strlen(name);
    while (std::getline(status, line))
        if (line.compare(0, n, name) == 0 && line.size() > n && line[n] == ':') return std::atol(line.c_str() + n + 1);
    return -1;
}

struct Descriptors {
    int open = 0;
    int sockets = 0;
};

Descriptors descriptors()
{
    Descriptors d;
    DIR *dir = opendir("/proc/self/fd");
    if (!dir) return d;
    const int own = dirfd(dir);
    while (dirent *e = readdir(dir)) {
        if (e->d_name[0] == '.') continue;
        const int fd = std::atoi(e->d_name);
        if (fd == own) continue;
        ++d.open;
        char link[64] = {};
        const std::string path = std::string("/proc/self/fd/") + e->d_name;
        if (readlink(path.c_str(), link, sizeof link - 1) > 0 && std::strncmp(link, "socket:", 7) == 0) ++d.sockets;
    }
    closedir(dir);
    return d;
}

struct Figures {
    long vm_size_kib, vm_peak_kib, threads;
    size_t heap_kib;
    Descriptors fds;
};

Figures figures()
{
    const struct mallinfo2 m = mallinfo2();
    return {status_kib("VmSize"), status_kib("VmPeak"), status_kib("Threads"), (m.arena + m.hblkhd) / 1024,
            descriptors()};
}

fdds::DomainParticipant *create(int domain)
{
    fdds::DomainParticipantFactory *factory = fdds::DomainParticipantFactory::get_instance();
    return factory->create_participant(domain, factory->get_default_participant_qos());
}

// The descriptor limit that leaves exactly n numbers free, as the numbers
// in use now are.
int limit_with_free(long n)
{
    int fd = 0;
    for (long free = 0; free < n; ++fd)
        if (fcntl(fd, F_GETFD) == -1) ++free;
    return fd;
}

// In a child: a participant is made under `limit` of `resource`, and has
// opened `sockets` sockets. Exit status 0 then.
bool created_under(int resource, rlim_t limit, int domain, int sockets)
{
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) dup2(quiet, 2), close(quiet);
        const Descriptors before = descriptors();
        rlimit was{};
        getrlimit(resource, &was);
        const rlimit under{limit, was.rlim_max};
        if (setrlimit(resource, &under) != 0) _exit(3);
        fdds::DomainParticipant *p = create(domain);
        // The count itself takes a descriptor and some memory.
        setrlimit(resource, &was);
        if (!p) _exit(1);
        const Descriptors after = descriptors();
        _exit(after.sockets - before.sockets >= sockets ? 0 : 2);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The least n in [low, high] for which fits(n) holds, fits growing with n.
template <class Fits>
long bisect(long low, long high, Fits fits)
{
    if (!fits(high)) return -1;
    while (low < high) {
        const long mid = low + (high - low) / 2;
        if (fits(mid))
            high = mid;
        else
            low = mid + 1;
    }
    return low;
}

} // namespace

int main(int argc, char **argv)
{
    const int domain = argc > 1 ? std::atoi(argv[1]) : 199;
    fdds::DomainParticipantFactory::get_instance()->load_profiles();
    rlimit stack{};
    getrlimit(RLIMIT_STACK, &stack);
    const char *profile = std::getenv("FASTRTPS_DEFAULT_PROFILES_FILE");
    std::printf("profile: %s\n", profile ? profile : "(none: Fast DDS's default transports)");
    std::printf("thread stack (RLIMIT_STACK): %ld KiB\n",
                stack.rlim_cur == RLIM_INFINITY ? -1L : (long)(stack.rlim_cur / 1024));

    // First the children, while this process has made nothing of its own.
    const Figures base = figures();
    const int sockets = [&] {
        // The sockets of one participant without limits, from a child.
        int fds[2];
        if (pipe(fds) != 0) return 0;
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            const Descriptors before = descriptors();
            int n = create(domain) ? descriptors().sockets - before.sockets : 0;
            if (write(fds[1], &n, sizeof n) != (ssize_t)sizeof n) _exit(1);
            _exit(0);
        }
        close(fds[1]);
        int n = 0;
        if (read(fds[0], &n, sizeof n) != (ssize_t)sizeof n) n = 0;
        close(fds[0]);
        waitpid(pid, nullptr, 0);
        return n;
    }();
    const long room_kib = bisect(0, 512 * 1024, [&](long kib) {
        return created_under(RLIMIT_AS, (rlim_t)(base.vm_size_kib + kib) * 1024, domain, sockets);
    });
    const long free_fds = bisect(0, 256, [&](long n) {
        return created_under(RLIMIT_NOFILE, (rlim_t)limit_with_free(n), domain, sockets);
    });

    // glibc gives each thread that allocates an arena of its own, 64 MiB of
    // address space each, when the address space allows it; under a limit it
    // falls back to the main arena. One arena here, as under a limit.
    mallopt(M_ARENA_MAX, 1);
    fdds::DomainParticipant *p = create(domain);
    const Figures after = figures();
    if (!p) {
        std::printf("create_participant failed\n");
        return 1;
    }
    std::printf("threads started:          %ld\n", after.threads - base.threads);
    std::printf("VmSize growth:            %ld KiB (VmPeak growth %ld KiB)\n", after.vm_size_kib - base.vm_size_kib,
                after.vm_peak_kib - base.vm_peak_kib);
    std::printf("heap growth (mallinfo2):  %zu KiB\n", after.heap_kib - base.heap_kib);
    std::printf("descriptors kept open:    %d (sockets %d)\n", after.fds.open - base.fds.open,
                after.fds.sockets - base.fds.sockets);
    std::printf("least address-space room: %ld KiB above VmSize %ld KiB\n", room_kib, base.vm_size_kib);
    std::printf("least free descriptors:   %ld (for the %d sockets)\n", free_fds, sockets);
    fdds::DomainParticipantFactory::get_instance()->delete_participant(p);
    return 0;
}
