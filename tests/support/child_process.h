// A child process with its standard output and error on pipes, for the tests
// of programs as processes. The destructor kills and reaps a child that is
// still there, so a failing test never leaves one behind.
#ifndef VT_TESTS_SUPPORT_CHILD_PROCESS_H
#define VT_TESTS_SUPPORT_CHILD_PROCESS_H

#include <chrono>
#include <string>
#include <vector>

#include <sys/types.h>

class ChildProcess {
public:
    // Starts path with argv[0] = path followed by args; stdin is /dev/null.
    // started() tells whether it worked.
    ChildProcess(const std::string& path, const std::vector<std::string>& args);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // The child's process id (-1 when it did not start), for signals of
    // the test's own; the child stays this object's to reap.
    pid_t pid() const { return pid_; }

    // True while the child has not ended (reaps it if it has).
    bool running();
    // Moves whatever is readable now on the two pipes into out() and err()
    // (stops once they hold 64 KiB together).
    void drain();
    // Reads both pipes until end of file and waits for the end of the child,
    // at most timeout; kills it when the time is up. Returns the wait status,
    // or -1 when the child had to be killed.
    int wait_for_exit(std::chrono::milliseconds timeout);
    // Sends sig and reaps the child; returns the wait status.
    int kill_and_wait(int sig);
    // Processor time (user + system) the child has used so far, in clock
    // ticks, or -1 when unknown.
    long cpu_ticks() const;

    const std::string& out() const { return out_; }
    // Hands over what out() holds and empties it, for children whose output
    // is read in pieces over a long run.
    std::string take_out();
    const std::string& err() const { return err_; }

private:
    void read_available(int timeout_ms);
    void close_pipes();

    pid_t pid_ = -1;
    int status_ = 0;
    bool reaped_ = false;
    int out_fd_ = -1;
    int err_fd_ = -1;
    std::string out_;
    std::string err_;
};

#endif
