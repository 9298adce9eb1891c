// The two receivers a soak can run against the publisher: a typed reader in
// this process, or wreckwatch as a process of its own.
#ifndef VT_SOAK_RECEIVING_H
#define VT_SOAK_RECEIVING_H

#include <memory>
#include <string>

#include "soak_stream.h"

class SoakReceiver {
public:
    virtual ~SoakReceiver() = default;
    // A description for the report.
    virtual const char *name() const = 0;
    // False, with why set, when it could not be started.
    virtual bool started(std::string &why) = 0;
    // True once it can be told to go: its reader has matched the writer, or
    // (for wreckwatch, which cannot say) it has been up for a while.
    virtual bool ready() = 0;
    // True when it can never be ready on this machine (wreckwatch's private
    // terminal needs root).
    virtual bool cannot_run_here() { return false; }
    // Takes in what arrived since the last call; called about once a second.
    virtual void poll() {}
    virtual Tally tally() = 0;
    // Samples the reader refused to decode, and samples it lost.
    virtual long long refused() = 0;
    virtual long long lost() = 0;
    // Resident memory of the receiving process in KiB, -1 when unknown.
    virtual long rss_kib() = 0;
    // Ends the receiver; false when it did not end well (why set).
    virtual bool stop(std::string &why) = 0;
};

std::unique_ptr<SoakReceiver> make_typed_receiver(Pace pace, int domain);
std::unique_ptr<SoakReceiver> make_wreckwatch_receiver(int domain);

#endif
