// The stream of numbered accident reports that a soak runs: its pace, the
// QoS of both ends, and the route text that numbers each report.
#ifndef VT_TESTS_SUPPORT_SOAK_STREAM_H
#define VT_TESTS_SUPPORT_SOAK_STREAM_H

#include <string>

#include "dds_cpp.h"

enum class Pace {
    Programs,  // the programs' 4 reports a second with the programs' QoS
    Full,      // as fast as the writer goes, reliable, with a deep history
};

struct StreamSettings {
    DDS_DataWriterQos writer;
    DDS_DataReaderQos reader;
    DDS_Duration_t period;  // between two writes; 0 for none
    const char *description;
};

StreamSettings stream_settings(Pace pace);
// "programs" or "full"; false for anything else.
bool parse_pace(const std::string &text, Pace &pace);
const char *pace_name(Pace pace);

extern const char *const kSoakTopic;

// What a receiver made of the reports that reached it.
struct Tally {
    long long received = 0;      // reports with valid data
    long long missing = 0;       // numbers skipped: not arrived before a later one
    long long out_of_order = 0;  // numbers not above the one before (late or twice)
    long long malformed = 0;     // not the publisher's numbered report
    long long errors = 0;        // failed take or return_loan
    long long next = 0;          // the number expected next

    // Counts a well-formed report numbered n.
    void see(long long n);
};

// "this is a route N", the text the publisher program writes in pass N.
void write_route(char *route, long long n);
// The N of a route written so; -1 for any other text.
long long route_number(const char *route);

#endif
