// The replaceable global allocation functions, with the failure of
// failing_new.h. Every form allocates with malloc and frees with free, so
// that new and delete of any form always pair.
#include "failing_new.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <execinfo.h>
#include <link.h>
#include <new>

namespace {

// Each thread has its own countdown, so arming one leaves the others at 0. It falls back to 0 as
// the chosen allocation fails, so one arming yields one failure.
thread_local long countdown = 0;   // 0: disarmed
thread_local bool failed = false;
thread_local bool looking = false; // inside the hook's own stack walk

// The address ranges of Fast DDS's libraries, found once.
struct Range {
    std::uintptr_t begin, end;
};
// Holds one entry per loaded segment, not per library. When 16 are noted, further segments are
// ignored.
Range engine[16];
int engine_ranges = 0;

// Callback of dl_iterate_phdr, called once per loaded object. It returns 0 each time because any
// other value would end the iteration early.
int note_engine(dl_phdr_info *info, std::size_t, void *)
{
    if (!info->dlpi_name || !std::strstr(info->dlpi_name, "libfast")) return 0;
    for (int i = 0; i < info->dlpi_phnum && engine_ranges < 16; ++i) {
        const ElfW(Phdr) &segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD) continue;
        // Segment addresses in the program header are relative to the object's load address:
        // loaded at 0x7000 with p_vaddr 0x200, the segment begins at 0x7200.
        const std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
        engine[engine_ranges++] = {begin, begin + segment.p_memsz};
    }
    return 0;
}

bool in_engine(void *address)
{
    const auto a = reinterpret_cast<std::uintptr_t>(address);
    for (int i = 0; i < engine_ranges; ++i)
        if (a >= engine[i].begin && a < engine[i].end) return true;
    return false;
}

// Whether the allocation is made by Fast DDS, directly or through the
// standard library.
bool by_engine()
{
    // Only the 24 innermost frames are examined; a Fast DDS caller further out does not exempt the
    // allocation.
    void *frames[24];
    // An operator new called from within backtrace would come back here without end; the flag
    // makes fail_now let it through uncounted.
    looking = true;
    const int depth = backtrace(frames, 24);
    looking = false;
    for (int i = 0; i < depth; ++i)
        if (in_engine(frames[i])) return true;
    return false;
}

bool fail_now()
{
    // The order matters. A disarmed thread leaves at the first test without a costly stack walk,
    // and the decrement comes last so that exempt allocations are not counted. With countdown 2,
    // the first counted allocation lowers it to 1 and succeeds, the second lowers it to 0 and
    // fails.
    if (countdown <= 0 || looking || by_engine() || --countdown > 0) return false;
    failed = true;
    return true;
}

void *allocate(std::size_t size, std::size_t alignment)
{
    if (fail_now()) return nullptr;
    // malloc(0) may return NULL, which allocate_or_throw would take for a failure.
    if (size == 0) size = 1;
    if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
    void *p = nullptr;
    // posix_memalign reports failure by its return value, and its blocks may be passed to free
    // like those of malloc.
    return posix_memalign(&p, alignment, size) == 0 ? p : nullptr;
}

void *allocate_or_throw(std::size_t size, std::size_t alignment)
{
    void *p = allocate(size, alignment);
    if (!p) throw std::bad_alloc();
    return p;
}

} // namespace

namespace vt::test {

void fail_allocation(long n)
{
    if (engine_ranges == 0) {
        void *warm[1];
        backtrace(warm, 1);   // loads what the stack walk needs, before arming
        dl_iterate_phdr(note_engine, nullptr);
    }
    // Cleared on each arming, so that the answer concerns this countdown alone.
    failed = false;
    countdown = n;
}

bool allocation_failed()
{
    // Disarming first lets the caller's later allocations succeed even when the countdown had not
    // run out. The result stays readable until the next arming.
    countdown = 0;
    return failed;
}

} // namespace vt::test

void *operator new(std::size_t size) { return allocate_or_throw(size, 0); }
void *operator new[](std::size_t size) { return allocate_or_throw(size, 0); }
void *operator new(std::size_t size, std::align_val_t a) { return allocate_or_throw(size, (std::size_t)a); }
void *operator new[](std::size_t size, std::align_val_t a) { return allocate_or_throw(size, (std::size_t)a); }
void *operator new(std::size_t size, const std::nothrow_t &) noexcept { return allocate(size, 0); }
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept { return allocate(size, 0); }
void *operator new(std::size_t size, std::align_val_t a, const std::nothrow_t &) noexcept
{
    return allocate(size, (std::size_t)a);
}
void *operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t &) noexcept
{
    return allocate(size, (std::size_t)a);
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t) noexcept { std::free(p); }
void operator delete(void *p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void *p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void *p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void *p, const std::nothrow_t &) noexcept { std::free(p); }
void operator delete[](void *p, const std::nothrow_t &) noexcept { std::free(p); }
