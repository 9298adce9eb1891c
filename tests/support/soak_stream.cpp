#include "soak_stream.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

const char *const kSoakTopic = "R5190_vtrane: PT/ACC";

namespace {

const char kRoutePrefix[] = "this is a route ";
// Reports the full-speed writer may hold unacknowledged before write blocks.
const DDS_Long kDeepHistory = 4096;

} // namespace

StreamSettings stream_settings(Pace pace)
{
    if (pace == Pace::Programs)
        return {DDS_DATAWRITER_QOS_DEFAULT, DDS_DATAREADER_QOS_DEFAULT, {0, 250000000},
                "4 reports a second, the programs' default QoS"};
    StreamSettings s{DDS_DATAWRITER_QOS_DEFAULT, DDS_DATAREADER_QOS_DEFAULT, {0, 0},
                     "full speed, reliable, keep all"};
    s.writer.reliability.kind = DDS_RELIABLE_RELIABILITY_QOS;
    s.writer.reliability.max_blocking_time = {1, 0};
    s.writer.history.kind = DDS_KEEP_ALL_HISTORY_QOS;
    s.writer.resource_limits.max_samples = kDeepHistory;
    s.reader.reliability.kind = DDS_RELIABLE_RELIABILITY_QOS;
    s.reader.history.kind = DDS_KEEP_ALL_HISTORY_QOS;
    return s;
}

bool parse_pace(const std::string &text, Pace &pace)
{
    if (text == "programs") pace = Pace::Programs;
    else if (text == "full") pace = Pace::Full;
    else return false;
    return true;
}

const char *pace_name(Pace pace) { return pace == Pace::Programs ? "programs" : "full"; }

void Tally::see(long long n)
{
    ++received;
    if (n < next) {
        ++out_of_order;
        return;
    }
    missing += n - next;
    next = n + 1;
}

void write_route(char *route, long long n)
{
    // The route's own buffer holds 255 characters and the zero.
    std::snprintf(route, 256, "%s%lld", kRoutePrefix, n);
}

long long route_number(const char *route)
{
    const std::size_t prefix = sizeof kRoutePrefix - 1;
    if (!route || std::strncmp(route, kRoutePrefix, prefix) != 0) return -1;
    const char *digits = route + prefix;
    if (*digits < '0' || *digits > '9') return -1;
    char *end = nullptr;
    long long n = std::strtoll(digits, &end, 10);
    return *end == '\0' ? n : -1;
}
