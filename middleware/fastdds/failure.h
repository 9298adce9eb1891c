// How an operation of the layer fails.
//
// An operation that creates first reserves room in the lists of the owner,
// then makes its pieces one at a time. Each piece it has made gets an Undo
// that takes it back. When a later step fails, the pieces already made go
// in reverse order, and the owner is left as it was before. No exception
// leaves an operation: barrier() turns std::bad_alloc into OUT_OF_RESOURCES
// and any other exception (Fast DDS's std::system_error when it cannot start
// a thread, for one) into ERROR, and logs both. A creation returns NULL in
// either case.
#ifndef VT_FASTDDS_FAILURE_H
#define VT_FASTDDS_FAILURE_H

#include <exception>
#include <new>
#include <type_traits>
#include <utility>

#include "dds_log.h"
#include "dds_types.h"

namespace vt::fastdds {

// Runs `undo` when it goes out of scope, unless keep() said the step stays.
template <class F>
class Undo {
public:
    explicit Undo(F undo) : undo_(std::move(undo)) {}
    ~Undo()
    {
        if (armed_) undo_();
    }
    Undo(const Undo &) = delete;
    Undo &operator=(const Undo &) = delete;
    void keep() { armed_ = false; }

private:
    F undo_;
    bool armed_ = true;
};

// What an operation returning R answers when an exception stopped it.
template <class R>
R failed_with(DDS_ReturnCode_t code)
{
    if constexpr (std::is_pointer_v<R>) {
        (void)code;
        return nullptr;
    } else {
        return code;
    }
}

// op(), with every exception out of it turned into the operation's failure
// and logged under `context`.
template <class Op>
auto barrier(unsigned int log, const char *context, Op &&op) noexcept -> decltype(op())
{
    using R = decltype(op());
    try {
        return op();
    } catch (const std::bad_alloc &) {
        DDSLog_emit(RTI_LOG_BIT_EXCEPTION, log, context, &RTI_LOG_ANY_FAILURE_s, "out of memory");
        return failed_with<R>(DDS_RETCODE_OUT_OF_RESOURCES);
    } catch (const std::exception &e) {
        DDSLog_emit(RTI_LOG_BIT_EXCEPTION, log, context, &RTI_LOG_ANY_FAILURE_s, e.what());
        return failed_with<R>(DDS_RETCODE_ERROR);
    } catch (...) {
        DDSLog_emit(RTI_LOG_BIT_EXCEPTION, log, context, &RTI_LOG_ANY_FAILURE_s, "unknown exception");
        return failed_with<R>(DDS_RETCODE_ERROR);
    }
}

} // namespace vt::fastdds

#endif
