/* The programs' standard descriptors at start. */
#ifndef VT_STANDARD_STREAMS_H
#define VT_STANDARD_STREAMS_H

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

/* Which of the descriptors 0, 1 and 2 were closed when the program started. */
struct ClosedStandardStreams {
    bool input = false;
    bool output = false;
    bool error = false;
};

/* Opens /dev/null on each of 0, 1 and 2 that is closed, lowest first, so
 * that no file opened later (a terminal, a descriptor of the middleware)
 * takes one of their numbers and receives what is meant for that stream.
 * Called before anything else is opened. */
inline ClosedStandardStreams open_closed_standard_streams()
{
    ClosedStandardStreams closed;
    bool *flags[3] = {&closed.input, &closed.output, &closed.error};
    for (int fd = 0; fd < 3; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        *flags[fd] = true;
        // open takes the lowest free number: this one, as the lower ones are
        // open by now. Another number means something else took it.
        const int null_fd = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (null_fd >= 0 && null_fd != fd) close(null_fd);
    }
    return closed;
}

#endif
