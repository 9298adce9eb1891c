// A test-only allocation hook: the global operator new of the binary that
// links failing_new.cpp throws std::bad_alloc (or, without throwing,
// returns NULL) on the n-th allocation of the calling thread after
// fail_allocation(n). Other threads allocate as usual, and so does Fast DDS
// on this thread: it is not written for a failing allocation (some of its
// functions are noexcept and end the process), so the count is of the
// allocations that the layer and the type support make.
#ifndef VT_TESTS_FAILING_NEW_H
#define VT_TESTS_FAILING_NEW_H

namespace vt::test {

// The n-th allocation of this thread from now on fails (n > 0).
void fail_allocation(long n);
// Disarms; true when the armed allocation came and failed.
bool allocation_failed();

} // namespace vt::test

#endif
