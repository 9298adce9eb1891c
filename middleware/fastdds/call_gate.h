// The gate of an endpoint's listener calls: Fast DDS's threads pass it to
// reach the application's listener, and the endpoint's deletion closes it
// so that no call is running or starts while the endpoint goes. Its lock is
// a leaf lock, and close() waits with no lock held (impl.h, Locks).
#ifndef VT_FASTDDS_CALL_GATE_H
#define VT_FASTDDS_CALL_GATE_H

#include <condition_variable>
#include <mutex>

namespace vt::fastdds {

class CallGate {
public:
    // One call through the gate, for the scope it lives in; passed() is
    // false when the gate was closed (the call is then not made).
    class Pass {
    public:
        explicit Pass(CallGate &gate);
        ~Pass();
        Pass(const Pass &) = delete;
        Pass &operator=(const Pass &) = delete;
        bool passed() const { return passed_; }

    private:
        friend class CallGate;
        CallGate &gate_;
        bool passed_;
        const Pass *outer_;   // the pass the thread was inside before
    };

    // Lets no new call through and waits until the calls running on other
    // threads have returned. False, with the gate left open, when the
    // calling thread is itself inside a call of this gate: it cannot wait
    // for its own call.
    bool close();
    // Lets calls through again.
    void open();

private:
    bool inside() const;

    std::mutex lock_;
    std::condition_variable idle_;
    bool closed_ = false;
    int running_ = 0;
};

} // namespace vt::fastdds

#endif
