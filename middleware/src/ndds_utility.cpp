// The layer's sleep.
#include "ndds_utility.h"

#include <chrono>
#include <thread>

void NDDSUtility::sleep(const DDS_Duration_t &duration)
{
    if (duration.sec < 0) return;
    std::this_thread::sleep_for(std::chrono::seconds(duration.sec) + std::chrono::nanoseconds(duration.nanosec));
}
