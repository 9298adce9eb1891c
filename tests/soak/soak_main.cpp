// soak PACE SECONDS [DOMAIN [RECEIVER]]: a stream of numbered accident
// reports for SECONDS, then figures: reports sent, received, refused and
// lost, and the resident memory of both ends at the start, after the first
// minute and at the end.
//   PACE      programs (4 reports a second, the programs' default QoS) or
//             full (as fast as the writer goes, reliable, keep all)
//   RECEIVER  typed (a typed reader here; the default) or wreckwatch (the
//             program itself, on a private terminal: needs root or user
//             namespaces; programs pace only, as wreckwatch's reader is
//             best effort)
// Runs the publisher as `soak --publish PACE SECONDS DOMAIN`.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "soak_publisher.h"
#include "soak_session.h"

namespace {

int usage()
{
    std::fprintf(stderr, "usage: soak programs|full SECONDS [DOMAIN [typed|wreckwatch]]\n");
    return 2;
}

bool parse_number(const char *text, int low, int high, int &value)
{
    char *end = nullptr;
    long n = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || n < low || n > high) return false;
    value = (int)n;
    return true;
}

std::string this_program()
{
    char path[4096];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return {};
    path[n] = '\0';
    return path;
}

} // namespace

int main(int argc, char *argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const bool publish = argc > 1 && std::string(argv[1]) == "--publish";
    const int first = publish ? 2 : 1;
    SoakPlan plan;
    if (argc < first + 2 || !parse_pace(argv[first], plan.pace) ||
        !parse_number(argv[first + 1], 1, INT_MAX - 120, plan.seconds))
        return usage();
    if (argc > first + 2 && !parse_number(argv[first + 2], 0, 232, plan.domain)) return usage();
    if (publish) return argc == first + 3 ? run_publisher(plan.pace, plan.seconds, plan.domain) : usage();

    if (argc > 4) {
        const std::string kind = argv[4];
        if (kind == "wreckwatch") plan.receiver = ReceiverKind::Wreckwatch;
        else if (kind != "typed") return usage();
    }
    if (argc > 5 || (plan.receiver == ReceiverKind::Wreckwatch && plan.pace != Pace::Programs)) return usage();
    plan.self = this_program();
    if (plan.self.empty()) return usage();
    return run_soak(plan);
}
