// pts_namespace [--no-terminal | --stall FROM,UNTIL] COMMAND [ARG...]: runs a command in a mount
// namespace of its own with a fresh devpts instance, in which /dev/pts/1 is a
// terminal that this program holds the other side of. Everything the command
// writes on /dev/pts/1 is copied to this program's standard output; the
// command's own standard streams are left as they are. With --no-terminal
// there is no /dev/pts/1 at all. With --stall the terminal is not read from
// FROM until UNTIL milliseconds after the start, as a terminal that stalls:
// once its buffer is full, writes to it block. Exits with the command's status.
// Needs the right to make mount namespaces: root has it; another user gets it
// in a user namespace of its own where the kernel allows unprivileged ones,
// mapped onto itself, so that the command runs as that user, without
// privileges. Exits 77 when it can do neither.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int kCannot = 77;
pid_t g_child = -1;

void forward_signal(int sig)
{
    if (g_child > 0) kill(g_child, sig);
}

// Writes `text` into a file of /proc/self.
bool write_file(const char *path, const char *text)
{
    const int fd = open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const ssize_t n = write(fd, text, std::strlen(text));
    close(fd);
    return n == (ssize_t)std::strlen(text);
}

// A mount namespace of this process's own: straight away as root; else
// inside a new user namespace in which this user and group stand for
// themselves. An unprivileged process must deny setgroups before it may
// map its group.
bool unshare_mounts()
{
    if (unshare(CLONE_NEWNS) == 0) return true;
    if (errno != EPERM) return false;
    const unsigned uid = geteuid(), gid = getegid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    char uid_map[64], gid_map[64];
    std::snprintf(uid_map, sizeof uid_map, "%u %u 1\n", uid, uid);
    std::snprintf(gid_map, sizeof gid_map, "%u %u 1\n", gid, gid);
    return write_file("/proc/self/uid_map", uid_map) && write_file("/proc/self/setgroups", "deny\n") &&
           write_file("/proc/self/gid_map", gid_map);
}

int open_terminal(int *index)
{
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return -1;
    const char *name = ptsname(master);
    if (!name || std::sscanf(name, "/dev/pts/%d", index) != 1) return -1;
    return master;
}

// Copies what is readable now; at most `rounds` reads of 4 KiB (-1: all).
void copy_available(int from, int rounds = -1)
{
    char buf[4096];
    for (int round = 0; rounds < 0 || round < rounds; ++round) {
        ssize_t n = read(from, buf, sizeof buf);
        if (n <= 0) return;
        if (fwrite(buf, 1, (size_t)n, stdout) != (size_t)n) return;
        fflush(stdout);
        pollfd p{from, POLLIN, 0};
        if (poll(&p, 1, 0) <= 0) return;
    }
}

// Milliseconds since the first call.
long elapsed_ms()
{
    static timespec start{};
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (start.tv_sec == 0 && start.tv_nsec == 0) start = now;
    return (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
}

} // namespace

int main(int argc, char *argv[])
{
    int first = 1;
    bool no_terminal = argc > 1 && std::strcmp(argv[1], "--no-terminal") == 0;
    if (no_terminal) ++first;
    long stall_from = -1, stall_until = -1;
    if (!no_terminal && argc > 2 && std::strcmp(argv[1], "--stall") == 0) {
        if (std::sscanf(argv[2], "%ld,%ld", &stall_from, &stall_until) != 2) first = argc;
        first += 2;
    }
    if (argc <= first) {
        std::fprintf(stderr, "usage: pts_namespace [--no-terminal | --stall FROM,UNTIL] COMMAND [ARG...]\n");
        return 2;
    }
    if (!unshare_mounts() || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("devpts", "/dev/pts", "devpts", 0, "newinstance,ptmxmode=0666,mode=0620") != 0 ||
        mount("/dev/pts/ptmx", "/dev/ptmx", nullptr, MS_BIND, nullptr) != 0) {
        std::fprintf(stderr, "pts_namespace: cannot make a private devpts: %s\n", std::strerror(errno));
        return kCannot;
    }
    // The fresh instance numbers its terminals from 0: open two, keep 1.
    int index0 = -1, index1 = -1;
    int master0 = open_terminal(&index0);
    if (no_terminal) {
        close(master0);
        if (access("/dev/pts/1", F_OK) == 0) {
            std::fprintf(stderr, "pts_namespace: /dev/pts/1 exists in the new instance\n");
            return kCannot;
        }
        execvp(argv[first], argv + first);
        std::fprintf(stderr, "pts_namespace: cannot run %s: %s\n", argv[first], std::strerror(errno));
        return 127;
    }
    int master1 = open_terminal(&index1);
    if (master0 < 0 || master1 < 0 || index1 != 1) {
        std::fprintf(stderr, "pts_namespace: /dev/pts/1 is not ours (got %d)\n", index1);
        return kCannot;
    }
    fcntl(master1, F_SETFL, fcntl(master1, F_GETFL) | O_NONBLOCK);
    // Raw mode: the bytes come out as the command wrote them.
    int slave1 = open("/dev/pts/1", O_RDWR | O_NOCTTY);
    termios t{};
    if (slave1 >= 0 && tcgetattr(slave1, &t) == 0) {
        cfmakeraw(&t);
        tcsetattr(slave1, TCSANOW, &t);
    }

    elapsed_ms();
    g_child = fork();
    if (g_child == 0) {
        close(master0);
        close(master1);
        if (slave1 >= 0) close(slave1);
        execvp(argv[first], argv + first);
        std::fprintf(stderr, "pts_namespace: cannot run %s: %s\n", argv[first], std::strerror(errno));
        _exit(127);
    }
    std::signal(SIGTERM, forward_signal);
    std::signal(SIGINT, forward_signal);

    int status = 0;
    for (;;) {
        const long now = elapsed_ms();
        if (now >= stall_from && now < stall_until) {
            usleep(10 * 1000);
        } else {
            pollfd p{master1, POLLIN, 0};
            if (poll(&p, 1, 100) > 0 && (p.revents & POLLIN)) copy_available(master1, 16);
        }
        pid_t done = waitpid(g_child, &status, WNOHANG);
        if (done == g_child) break;
    }
    copy_available(master1);
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return 128 + WTERMSIG(status);
}
