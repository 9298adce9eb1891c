// The entity lock: recursive, and refusing an unlock by a thread that does
// not hold it.
#include "entity_lock.h"

void EntityLock::lock()
{
    std::unique_lock<std::mutex> hold(mutex_);
    const std::thread::id self = std::this_thread::get_id();
    if (depth_ > 0 && holder_ == self) {
        ++depth_;
        return;
    }
    free_.wait(hold, [this] { return depth_ == 0; });
    holder_ = self;
    depth_ = 1;
}

bool EntityLock::release()
{
    std::lock_guard<std::mutex> hold(mutex_);
    if (depth_ == 0 || holder_ != std::this_thread::get_id()) return false;
    if (--depth_ == 0) {
        holder_ = std::thread::id();
        free_.notify_one();
    }
    return true;
}
