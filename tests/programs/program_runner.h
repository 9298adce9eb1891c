// Running wreckwatch and the wreckfeed host as processes. wreckwatch always
// runs inside pts_namespace, so that the /dev/pts/1 it writes to is the
// test's own terminal and never a terminal of this machine.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include "child_process.h"

namespace vt::programs {

enum class Terminal { Own, Missing };

inline std::unique_ptr<ChildProcess> start_wreckwatch(const std::vector<std::string> &args,
                                                      Terminal terminal = Terminal::Own)
{
    std::vector<std::string> full;
    if (terminal == Terminal::Missing) full.push_back("--no-terminal");
    full.push_back(VT_WRECKWATCH);
    full.insert(full.end(), args.begin(), args.end());
    return std::make_unique<ChildProcess>(VT_PTS_NAMESPACE, full);
}

inline std::unique_ptr<ChildProcess> start_host(const std::vector<std::string> &args)
{
    return std::make_unique<ChildProcess>(VT_WRECKFEED_HOST, args);
}

// pts_namespace's status when it cannot make a private terminal (neither
// root nor a user namespace).
constexpr int kCannotIsolate = 77;

inline int exit_code(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

// The text wreckwatch prints for the n-th report of the publisher.
inline std::string report_text(int n)
{
    return "Accident    this is a route " + std::to_string(n) + "      " + "      0" +
           std::string(22, ' ');
}

} // namespace vt::programs

// Skips the test when the private terminal cannot be made.
#define VT_SKIP_IF_NOT_ISOLATED(proc)                                                                  \
    do {                                                                                               \
        std::this_thread::sleep_for(std::chrono::milliseconds(300));                                   \
        if (!(proc)->running() && vt::programs::exit_code((proc)->wait_for_exit(std::chrono::seconds(1))) == \
                                      vt::programs::kCannotIsolate)                                        \
            GTEST_SKIP() << "cannot make a private /dev/pts here (needs root or user namespaces): " << (proc)->err();     \
    } while (0)
