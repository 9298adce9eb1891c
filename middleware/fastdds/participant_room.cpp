// The trial start of threads.
#include "thread_room.h"

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace vt::fastdds {

bool room_for_threads(int count)
{
    std::mutex lock;
    std::condition_variable go;
    bool done = false;
    std::vector<std::thread> trial;
    bool started = true;
    try {
        trial.reserve((std::size_t)count);
        for (int i = 0; i < count; ++i)
            trial.emplace_back([&] {
                std::unique_lock<std::mutex> hold(lock);
                go.wait(hold, [&] { return done; });
            });
    } catch (const std::exception &) {
        started = false;   // no room for a thread, or for the list of them
    }
    {
        std::lock_guard<std::mutex> hold(lock);
        done = true;
    }
    go.notify_all();
    for (std::thread &t : trial) t.join();
    return started;
}

} // namespace vt::fastdds
