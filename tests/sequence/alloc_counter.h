// Counts the heap allocations of the process while a counting window is
// open: operator new in every form, and malloc, calloc and realloc called
// from our own (statically linked) code. It can also make the next array
// allocation fail. Valgrind puts its own operator new in place of this
// one, so the counts of this binary mean nothing under valgrind.
#ifndef VT_TEST_ALLOC_COUNTER_H
#define VT_TEST_ALLOC_COUNTER_H

#include <cstddef>
#include <vector>

namespace vt::alloc_counter {

struct Counts {
    std::size_t news = 0;          // operator new and new[]
    std::size_t mallocs = 0;       // malloc, calloc, realloc (new calls none of them)
    std::vector<std::size_t> array_sizes; // sizes given to operator new[]
    std::size_t total() const { return news + mallocs; }
};

/* Opens a window; the destructor closes it. Windows do not nest. */
class Window {
public:
    Window();
    ~Window();
    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;
    const Counts &counts() const;
};

/* The next operator new[] throws std::bad_alloc. */
void fail_next_array_new();

/* The calloc after the next n callocs of our code returns NULL (the
 * string allocator's calloc among them); n < 0 withdraws it. */
void fail_calloc_after(long n);

} // namespace vt::alloc_counter

#endif
