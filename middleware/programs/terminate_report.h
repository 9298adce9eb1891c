/* The programs' last word when an exception reaches no handler, on any
 * thread: most likely one of the middleware's, which has no handler of its
 * own and finds no memory left. One line on standard error and exit status
 * 255, as for a failed step, instead of an abort. */
#ifndef VT_TERMINATE_REPORT_H
#define VT_TERMINATE_REPORT_H

#include <cerrno>
#include <cstring>
#include <exception>
#include <unistd.h>

namespace terminate_report_detail {

inline const char *program = "program";

/* write(2) only: the heap may be exhausted, and stdio may be mid-call on
 * another thread. */
inline void put(const char *text)
{
    for (size_t left = std::strlen(text); left > 0;) {
        const ssize_t n = write(STDERR_FILENO, text, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        text += n;
        left -= (size_t)n;
    }
}

[[noreturn]] inline void report() noexcept
{
    const char *what = nullptr;
    if (std::current_exception()) {
        /* Rethrows the exception being handled, which needs no allocation. */
        try {
            throw;
        } catch (const std::exception &e) {
            what = e.what();
        } catch (...) {
            what = "an exception of no standard type";
        }
    }
    put(program);
    if (what) {
        put(": ended by an exception that no code handled: ");
        put(what);
        put("\n");
    } else {
        put(": ended by std::terminate\n");
    }
    _exit(255);
}

} // namespace terminate_report_detail

/* Makes std::terminate, on any thread, write "<program>: ended by ..." on
 * standard error and end the process with status 255. `program` must live
 * as long as the process (a literal). */
inline void install_terminate_report(const char *program)
{
    terminate_report_detail::program = program;
    std::set_terminate(terminate_report_detail::report);
}

#endif
