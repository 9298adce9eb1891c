// A host program for wreckfeed: `wreckfeed_host [domain [count]]`, read as
// wreckwatch reads its command line; exits with wreckfeed_main's result.
#include <cstdio>

#include "command_line.h"
#include "standard_streams.h"
#include "terminate_report.h"
#include "wreckfeed.h"

int main(int argc, char *argv[])
{
    install_terminate_report("wreckfeed_host");
    open_closed_standard_streams();
    int domainId = argc > 1 ? command_line_int(argv[1]) : 0;
    int sample_count = argc > 2 ? command_line_int(argv[2]) : 0;
    // One line per report, also when standard output is a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    return wreckfeed_main(domainId, sample_count);
}
