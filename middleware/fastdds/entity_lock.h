// The lock of an entity (impl.h, Locks: what each guards and when it is held).
#ifndef VT_FASTDDS_ENTITY_LOCK_H
#define VT_FASTDDS_ENTITY_LOCK_H

#include <condition_variable>
#include <mutex>
#include <thread>

// A recursive lock that knows its holder, so that an unlock by a thread
// that does not hold it is refused instead of undefined.
class EntityLock {
public:
    void lock();
    void unlock() { release(); }
    bool release();  // false when the calling thread does not hold it

private:
    std::mutex mutex_;
    std::condition_variable free_;
    std::thread::id holder_;
    int depth_ = 0;
};

#endif
