/* A counting allocator for the bench programs: malloc, calloc and realloc of
 * the whole process are counted (every thread), and, once attribution is on,
 * each allocation is charged to the code that asked for it: the first caller
 * outside the C and C++ runtimes is either in the program itself (our code:
 * the layer, the type support and the bench driver, all linked statically)
 * or in a shared library (the engine: Fast DDS, Fast CDR and what they
 * load). */
#ifndef VT_BENCH_ALLOC_COUNT_H
#define VT_BENCH_ALLOC_COUNT_H

#ifdef __cplusplus
extern "C" {
#endif

struct vt_alloc_counts {
    unsigned long long total;   /* every allocation since start */
    unsigned long long ours;    /* charged to the program (attribution on) */
    unsigned long long engine;  /* charged to a shared library (attribution on) */
};

/* Turns attribution on: maps the loaded objects and primes the unwinder.
 * Call once, from one thread, after the libraries are loaded. */
void vt_alloc_attribution_start(void);

/* Writes the call stacks of the next n allocations charged to our code on
 * standard error (addresses; addr2line or gdb names them). */
void vt_alloc_trace_ours(int n);

/* The counts so far. */
void vt_alloc_counts_read(struct vt_alloc_counts *out);

#ifdef __cplusplus
}
#endif

#endif
