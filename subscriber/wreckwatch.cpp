// wreckwatch: subscribes to the accident topic of a DDS domain and prints
// every report that reaches it, on the terminal device /dev/pts/1.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "command_line.h"
#include "standard_streams.h"
#include "subscriber_main.h"
#include "terminate_report.h"

namespace {

const char *const kTerminal = "/dev/pts/1";

// Puts standard output on the terminal device when it can be opened; else
// keeps the standard output the program was given, and says so once: the
// reports then go there, or nowhere when it was closed at the start.
void reopen_stdout_on_terminal(bool stdout_was_closed)
{
    int fd = open(kTerminal, O_WRONLY);
    if (fd < 0) {
        if (stdout_was_closed)
            std::fprintf(stderr, "cannot open %s (%s) and standard output is closed: reports are not shown\n",
                         kTerminal, std::strerror(errno));
        else
            std::fprintf(stderr, "cannot open %s (%s): reports go to standard output\n", kTerminal,
                         std::strerror(errno));
        return;
    }
    std::fflush(stdout);
    if (fd != STDOUT_FILENO) {
        dup2(fd, STDOUT_FILENO);
        close(fd);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    install_terminate_report("wreckwatch");
    int domainId = argc > 1 ? command_line_int(argv[1]) : 0;
    int sample_count = argc > 2 ? command_line_int(argv[2]) : 0;
    const ClosedStandardStreams closed = open_closed_standard_streams();
    reopen_stdout_on_terminal(closed.output);
    return subscriber_main(domainId, sample_count);
}
