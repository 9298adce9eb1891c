/*
 * Tallies heap allocations by replacing the global operator new and delete and by standing in for
 * malloc, calloc and realloc through the linker's wrap symbols. Nothing is tallied until a Window
 * sets the shared g_counting flag. operator new takes its memory straight from __real_malloc, so
 * one new is not also counted as a malloc. The two failure switches are separate from the window
 * and work with or without one.
 */
#include "alloc_counter.h"

#include <cstdlib>
#include <new>

extern "C" {
void *__real_malloc(std::size_t size);
void *__real_calloc(std::size_t n, std::size_t size);
void *__real_realloc(void *p, std::size_t size);
}

namespace {

bool g_counting = false;
bool g_fail_array = false;
long g_callocs_before_failure = -1;   // -1: no calloc fails
vt::alloc_counter::Counts g_counts;
// A fixed array, because a growing vector would call operator new from inside operator new. After
// 64 arrays, further ones still count in news but their sizes are not kept.
std::size_t g_sizes[64];
std::size_t g_size_count = 0;

void *allocate(std::size_t size)
{
    // malloc(0) may return null, which would be taken for exhausted memory, while operator new
    // must give a non-null pointer.
    void *p = __real_malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

void *allocate_array(std::size_t size)
{
    // Disarmed before the throw, so exactly one array allocation fails, and that one is not
    // counted.
    if (g_fail_array) {
        g_fail_array = false;
        throw std::bad_alloc();
    }
    if (g_counting) {
        ++g_counts.news;
        if (g_size_count < 64) g_sizes[g_size_count++] = size;
    }
    return allocate(size);
}

} // namespace

extern "C" {
void *__wrap_malloc(std::size_t size)
{
    if (g_counting) ++g_counts.mallocs;
    return __real_malloc(size);
}
void *__wrap_calloc(std::size_t n, std::size_t size)
{
    // With n = 2, two callocs succeed (2 to 1, 1 to 0), the third returns null and resets the
    // value to -1.
    if (g_callocs_before_failure == 0) {
        g_callocs_before_failure = -1;
        return nullptr;
    }
    if (g_callocs_before_failure > 0) --g_callocs_before_failure;
    if (g_counting) ++g_counts.mallocs;
    return __real_calloc(n, size);
}
void *__wrap_realloc(void *p, std::size_t size)
{
    if (g_counting) ++g_counts.mallocs;
    return __real_realloc(p, size);
}
}

void *operator new(std::size_t size)
{
    if (g_counting) ++g_counts.news;
    return allocate(size);
}
void *operator new[](std::size_t size) { return allocate_array(size); }
void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
    try {
        return operator new(size);
    } catch (...) {
        return nullptr;
    }
}
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
    try {
        return allocate_array(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t) noexcept { std::free(p); }
void operator delete(void *p, const std::nothrow_t &) noexcept { std::free(p); }
void operator delete[](void *p, const std::nothrow_t &) noexcept { std::free(p); }

namespace vt::alloc_counter {

Window::Window()
{
    g_counts.news = 0;
    g_counts.mallocs = 0;
    g_size_count = 0;
    g_counting = true;
}

Window::~Window() { g_counting = false; }

const Counts &Window::counts() const
{
    // Copy the sizes out with counting paused, so that the vector's own
    // allocation is not counted.
    const bool was = g_counting;
    g_counting = false;
    g_counts.array_sizes.assign(g_sizes, g_sizes + g_size_count);
    g_counting = was;
    return g_counts;
}

void fail_next_array_new() { g_fail_array = true; }

void fail_calloc_after(long n) { g_callocs_before_failure = n; }

} // namespace vt::alloc_counter
