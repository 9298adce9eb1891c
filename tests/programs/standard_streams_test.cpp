// The programs started with some of their standard descriptors closed: each
// closed one is /dev/null before anything else is opened, so that neither
// the terminal nor a descriptor of Fast DDS takes its number, and the
// reports still arrive where they belong. And standard output on a full
// device: the lost reports are said.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <unistd.h>

#include "program_runner.h"

using namespace std::chrono_literals;
using vt::programs::exit_code;

namespace {

// argv that closes the descriptors named by `closing` (a shell redirection
// such as "<&- 2>&-") and then runs the command in its place.
std::vector<std::string> closing(const std::string &redirections, std::vector<std::string> command)
{
    std::vector<std::string> args = {"-c", "exec \"$0\" \"$@\" " + redirections};
    args.insert(args.end(), command.begin(), command.end());
    return args;
}

std::string link_of(pid_t pid, int fd)
{
    char target[PATH_MAX];
    const std::string path = "/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd);
    const ssize_t n = readlink(path.c_str(), target, sizeof target - 1);
    return n > 0 ? std::string(target, (std::size_t)n) : "<closed>";
}

// The process that pts_namespace forked for its command.
pid_t command_of(pid_t pts_namespace)
{
    std::ifstream children("/proc/" + std::to_string(pts_namespace) + "/task/" + std::to_string(pts_namespace) +
                           "/children");
    pid_t child = -1;
    children >> child;
    return child;
}

} // namespace

// wreckwatch without standard input and error, on its terminal, and a host
// without standard output and error: once both have made their entities,
// their closed descriptors are /dev/null, and the reports reach the terminal.
TEST(StandardStreams, ClosedDescriptorsAreNullAndReportsStillArrive)
{
    std::vector<std::string> args = {"/bin/sh"};
    for (const std::string &s : closing("<&- 2>&-", {VT_WRECKWATCH, "21", "2"})) args.push_back(s);
    auto watch = std::make_unique<ChildProcess>(VT_PTS_NAMESPACE, args);
    VT_SKIP_IF_NOT_ISOLATED(watch);
    std::this_thread::sleep_for(1200ms);  // the reader is up
    ASSERT_TRUE(watch->running()) << watch->err();
    const pid_t watch_pid = command_of(watch->pid());
    EXPECT_EQ(link_of(watch_pid, 0), "/dev/null");
    EXPECT_EQ(link_of(watch_pid, 1), "/dev/pts/1");
    EXPECT_EQ(link_of(watch_pid, 2), "/dev/null");

    ChildProcess host("/bin/sh", closing(">&- 2>&-", {VT_WRECKFEED_HOST, "21", "16"}));
    std::this_thread::sleep_for(800ms);
    ASSERT_TRUE(host.running());
    EXPECT_EQ(link_of(host.pid(), 1), "/dev/null");
    EXPECT_EQ(link_of(host.pid(), 2), "/dev/null");
    EXPECT_EQ(exit_code(host.wait_for_exit(20s)), 0);

    EXPECT_EQ(exit_code(watch->wait_for_exit(20s)), 0) << watch->err();
    EXPECT_NE(watch->out().find(vt::programs::report_text(15)), std::string::npos) << watch->out();
}

// Without /dev/pts/1 and with standard output closed, wreckwatch says once
// that its reports are not shown, and its standard output is /dev/null.
TEST(StandardStreams, NoTerminalAndStdoutClosedIsSaidOnce)
{
    std::vector<std::string> args = {"--no-terminal", "/bin/sh"};
    for (const std::string &s : closing(">&-", {VT_WRECKWATCH, "22", "1"})) args.push_back(s);
    ChildProcess watch(VT_PTS_NAMESPACE, args);
    VT_SKIP_IF_NOT_ISOLATED(&watch);
    std::this_thread::sleep_for(1200ms);
    ASSERT_TRUE(watch.running()) << watch.err();
    EXPECT_EQ(link_of(watch.pid(), 1), "/dev/null");
    EXPECT_EQ(exit_code(watch.wait_for_exit(20s)), 0);
    EXPECT_EQ(watch.err(),
              "cannot open /dev/pts/1 (No such file or directory) and standard output is closed: "
              "reports are not shown\n");
}

// Without /dev/pts/1 and with standard output on a full device, every
// report is lost: wreckwatch says so once, with the reason, while the
// reports keep arriving.
TEST(StandardStreams, NoTerminalAndStdoutFullIsSaidOnce)
{
    std::vector<std::string> args = {"--no-terminal", "/bin/sh"};
    for (const std::string &s : closing(">/dev/full", {VT_WRECKWATCH, "62", "2"})) args.push_back(s);
    ChildProcess watch(VT_PTS_NAMESPACE, args);
    VT_SKIP_IF_NOT_ISOLATED(&watch);
    std::this_thread::sleep_for(1200ms);  // the reader is up
    ASSERT_TRUE(watch.running()) << watch.err();
    ChildProcess host(VT_WRECKFEED_HOST, {"62", "16"});
    EXPECT_EQ(exit_code(host.wait_for_exit(20s)), 0) << host.err();
    EXPECT_EQ(exit_code(watch.wait_for_exit(20s)), 0);
    EXPECT_EQ(watch.err(),
              "cannot open /dev/pts/1 (No such file or directory): reports go to standard output\n"
              "cannot write to standard output (No space left on device): reports are lost\n");
}
