// The soak's receiver as the real program: wreckwatch in a terminal of its
// own (pts_namespace), its printed reports read off that terminal.
#include <chrono>
#include <csignal>
#include <sys/wait.h>

#include "child_process.h"
#include "printed_reports.h"
#include "resident_memory.h"
#include "soak_receiving.h"

namespace {

using Clock = std::chrono::steady_clock;

// wreckwatch cannot tell when its reader has matched; the publisher waits
// for its writer's match, and this long is ample for the reader's side.
const auto kSettle = std::chrono::seconds(2);

// pts_namespace's status when it cannot make a private terminal (neither
// root nor a user namespace).
const int kCannotIsolate = 77;

long long count_of(const std::string &text, const std::string &what)
{
    long long n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

class WreckwatchReceiver : public SoakReceiver {
public:
    explicit WreckwatchReceiver(int domain) : domain_(domain) {}

    const char *name() const override { return "wreckwatch, on a terminal of its own"; }

    bool started(std::string &why) override
    {
        // A count of 0: wreckwatch runs until it is stopped.
        watch_ = std::make_unique<ChildProcess>(VT_PTS_NAMESPACE,
                                                std::vector<std::string>{VT_WRECKWATCH, std::to_string(domain_), "0"});
        since_ = Clock::now();
        if (!watch_->started()) return fail(why, "cannot start pts_namespace");
        return true;
    }

    bool ready() override
    {
        if (!watch_->running()) return false;
        return Clock::now() - since_ >= kSettle;
    }

    bool cannot_run_here() override
    {
        if (watch_->running()) return false;
        status_ = watch_->wait_for_exit(std::chrono::seconds(1));
        return WIFEXITED(status_) && WEXITSTATUS(status_) == kCannotIsolate;
    }

    void poll() override
    {
        watch_->drain();
        printed_.feed(watch_->take_out());
    }

    Tally tally() override { return printed_.tally(); }

    // The layer logs every refused sample on wreckwatch's standard error.
    long long refused() override { return count_of(watch_->err(), "sample rejected"); }
    long long lost() override { return 0; }

    long rss_kib() override
    {
        const pid_t program = first_child(watch_->pid());
        return program > 0 ? resident_kib(program) : -1;
    }

    bool stop(std::string &why) override
    {
        if (!watch_) return true;
        if (cannot_run_here()) return fail(why, "pts_namespace cannot make a private terminal here (needs root or user namespaces)");
        if (!watch_->running()) return fail(why, "wreckwatch ended before it was stopped: " + watch_->err());
        // pts_namespace hands the signal on and copies what is left.
        kill(watch_->pid(), SIGTERM);
        watch_->wait_for_exit(std::chrono::seconds(10));
        printed_.feed(watch_->take_out());
        return true;
    }

private:
    bool fail(std::string &why, const std::string &text)
    {
        why = text;
        return false;
    }

    int domain_;
    std::unique_ptr<ChildProcess> watch_;
    Clock::time_point since_;
    int status_ = 0;
    PrintedReports printed_;
};

} // namespace

std::unique_ptr<SoakReceiver> make_wreckwatch_receiver(int domain)
{
    return std::make_unique<WreckwatchReceiver>(domain);
}
