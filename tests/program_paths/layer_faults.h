/* The layer under the programs, with one step made to fail. The test
 * program defines the layer's entry points that wreckwatch and wreckfeed
 * call; each writes down its name and then either fails as planned or hands
 * the call to the real layer (a shared library, so that these definitions
 * take the place of its own for every caller, its vtables included).
 * NDDSUtility::sleep writes down the period and returns at once. */
#ifndef VT_LAYER_FAULTS_H
#define VT_LAYER_FAULTS_H

#include <string>
#include <vector>

namespace vt::layer_faults {

struct Plan {
    const char *fail = ""; // the call that fails ("create_topic", ...); empty: none
    int code = 0;          // the code a failing call returns, where it returns one
    int stop_after = 0;    // periods after which sleep throws Stopped (0: never)
};

/* Thrown by sleep once the plan's periods have passed, to end a loop that
 * has no end of its own. */
struct Stopped {};

/* Starts a run: forgets the calls written down and arms the plan. */
void arm(const Plan &plan);
/* The calls of the run so far, in order ("sleep 4.000000000 s" for a sleep,
 * "write <route>" for a write). */
const std::vector<std::string> &calls();
/* Deletes, through the real layer, what the run left behind: participants
 * with what they hold and wreckfeed's sample; with `run_failed` (a shutdown
 * step failed, or the loop was broken off) also the listener of a reader
 * that was made, which wreckwatch then keeps, once the participants are
 * gone (otherwise it is kept, as a reader may still call it). */
void clean_up(bool run_failed);

} // namespace vt::layer_faults

#endif
