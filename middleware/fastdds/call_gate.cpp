// The listener call gate. Each thread keeps the passes it is inside as a
// chain on its own stack, so that a gate can tell a call of the closing
// thread itself from the calls of others without allocating.
#include "call_gate.h"

namespace vt::fastdds {

namespace {

thread_local const CallGate::Pass *innermost = nullptr;

} // namespace

CallGate::Pass::Pass(CallGate &gate) : gate_(gate), passed_(false), outer_(innermost)
{
    std::lock_guard<std::mutex> hold(gate_.lock_);
    if (gate_.closed_) return;
    passed_ = true;
    ++gate_.running_;
    innermost = this;
}

CallGate::Pass::~Pass()
{
    if (!passed_) return;
    innermost = outer_;
    std::lock_guard<std::mutex> hold(gate_.lock_);
    if (--gate_.running_ == 0) gate_.idle_.notify_all();
}

bool CallGate::inside() const
{
    for (const Pass *pass = innermost; pass; pass = pass->outer_)
        if (&pass->gate_ == this) return true;
    return false;
}

bool CallGate::close()
{
    if (inside()) return false;
    std::unique_lock<std::mutex> hold(lock_);
    closed_ = true;
    idle_.wait(hold, [this] { return running_ == 0; });
    return true;
}

void CallGate::open()
{
    std::lock_guard<std::mutex> hold(lock_);
    closed_ = false;
}

} // namespace vt::fastdds
