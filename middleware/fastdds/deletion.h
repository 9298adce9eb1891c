// Claims on endpoints (impl.h, Locks): an endpoint being made or deleted is
// claimed under its participant's lock, so that the thread doing it can
// enable it, or close its listener gate and delete it, with no lock held
// while every other deletion keeps off it.
#ifndef VT_FASTDDS_DELETION_H
#define VT_FASTDDS_DELETION_H

#include <mutex>
#include <vector>

#include "call_gate.h"
#include "entity_lock.h"

namespace vt::fastdds {

// Whether an endpoint is claimed by a creation or deletion; guarded by its
// participant's lock.
struct DeletionMark {
    bool claimed = false;
};

// The endpoints that one creation or deletion has claimed and not deleted.
// Those still claimed when it ends are let go: their gates open again and
// their claims end, under the participant's lock.
class Claims {
public:
    explicit Claims(EntityLock &participant_lock) : lock_(participant_lock) {}
    ~Claims() { let_go(); }
    Claims(const Claims &) = delete;
    Claims &operator=(const Claims &) = delete;

    // Room for n more claims, so that add cannot fail once it marks.
    void reserve(std::size_t n) { claims_.reserve(claims_.size() + n); }
    // Under the participant's lock: claims the endpoint; false when another
    // creation or deletion has it.
    template <class Impl>
    bool add(Impl &endpoint)
    {
        if (endpoint.deletion.claimed) return false;
        endpoint.deletion.claimed = true;
        claims_.push_back({&endpoint.calls, &endpoint.deletion, false});
        return true;
    }
    // With no lock of the layer held: closes every claimed gate, waiting
    // for the listener calls in progress on other threads. False when the
    // calling thread is inside one of those calls; the gates that could
    // close are closed all the same.
    bool quiet();
    // Under the participant's lock: the endpoint is gone (or no longer the
    // deletion's to let go).
    template <class Impl>
    void forget(Impl &endpoint)
    {
        for (auto &claim : claims_)
            if (claim.mark == &endpoint.deletion) claim.mark = nullptr;
    }

private:
    struct Claim {
        CallGate *gate;
        DeletionMark *mark;   // NULL once forgotten
        bool closed;
    };
    void let_go();

    EntityLock &lock_;
    std::vector<Claim> claims_;
};

inline bool Claims::quiet()
{
    bool all = true;
    for (auto &claim : claims_) {
        if (claim.closed) continue;
        claim.closed = claim.gate->close();
        all = all && claim.closed;
    }
    return all;
}

inline void Claims::let_go()
{
    std::lock_guard<EntityLock> hold(lock_);
    for (auto &claim : claims_) {
        if (!claim.mark) continue;
        if (claim.closed) claim.gate->open();
        claim.mark->claimed = false;
    }
    claims_.clear();
}

} // namespace vt::fastdds

#endif
