// The publishing side of a soak, run as a process of its own.
#ifndef VT_SOAK_PUBLISHER_H
#define VT_SOAK_PUBLISHER_H

#include <csignal>

#include "soak_stream.h"

// The signal by which the receiver says that its reader has matched the
// publisher's writer: with a best-effort reader, reports written before
// that would be dropped by any DDS system.
constexpr int kGoSignal = SIGUSR1;

// Joins the domain, waits for a matched reader and the go signal, writes
// numbered reports for `seconds`, then prints one line on standard output:
//   publisher sent=N failed=N rss_start=KiB rss_minute=KiB rss_end=KiB last_failure=RC
// (rss_minute -1 for runs shorter than a minute; RC the return code of the
// last failed write, 0 for none). Returns the exit status.
int run_publisher(Pace pace, int seconds, int domain);

#endif
