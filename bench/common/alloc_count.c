/* The counting allocator: malloc, calloc, realloc and free of the program
 * interpose the C library's and forward to its own entry points. */
#define _GNU_SOURCE
#include "alloc_count.h"

#include <elf.h>
#include <execinfo.h>
#include <link.h>
#include <stddef.h>
#include <stdint.h>
#include <string.h>
#include <unistd.h>

/* Counts heap allocations by standing in for malloc, calloc and realloc, then forwards each call
   to the matching __libc_ entry point. Each counted call adds to a total; once
   vt_alloc_attribution_start has filled the range table and set the flag, the call stack is walked
   too, and the first frame outside the runtime libraries decides whether the program or the engine
   is charged. The table is written before the flag is released and read after the flag is
   acquired, so the lookup takes no lock. */
extern void *__libc_malloc(size_t size);
extern void *__libc_calloc(size_t count, size_t size);
extern void *__libc_realloc(void *block, size_t size);
extern void __libc_free(void *block);

enum { KIND_RUNTIME, KIND_OURS, KIND_ENGINE };
enum { MAX_RANGES = 128, MAX_FRAMES = 24 };

struct code_range {
    uintptr_t begin, end;
    int kind;
};

static struct code_range g_ranges[MAX_RANGES];
static int g_range_count;
static int g_attributing;
static unsigned long long g_total, g_ours, g_engine;
/* Set while this thread walks its own stack. backtrace may allocate, and without this guard that
   allocation would start another walk and recurse; it still counts in the total. */
static _Thread_local int t_inside;
static int g_trace_left;

static int runtime_library(const char *name)
{
    static const char *const runtime[] = {"/libc.so", "/libstdc++.so", "/libgcc_s.so", "/ld-linux", "/libm.so"};
    for (size_t i = 0; i < sizeof runtime / sizeof runtime[0]; ++i)
        if (strstr(name, runtime[i])) return 1;
    return 0;
}

static int add_object(struct dl_phdr_info *info, size_t size, void *data)
{
    (void)size;
    int *first = data;
    /* dl_iterate_phdr reports the main program first, so the flag that starts at 1 marks that
       object as ours and is then cleared for the libraries. */
    int kind = *first ? KIND_OURS : (runtime_library(info->dlpi_name) ? KIND_RUNTIME : KIND_ENGINE);
    *first = 0;
    for (int i = 0; i < info->dlpi_phnum && g_range_count < MAX_RANGES; ++i) {
        const ElfW(Phdr) *ph = &info->dlpi_phdr[i];
        /* Return addresses point into code, so only loaded executable segments are kept. */
        if (ph->p_type != PT_LOAD || !(ph->p_flags & PF_X)) continue;
        uintptr_t begin = (uintptr_t)info->dlpi_addr + ph->p_vaddr;
        g_ranges[g_range_count++] = (struct code_range){begin, begin + ph->p_memsz, kind};
    }
    return 0;
}

static int kind_of(uintptr_t address)
{
    for (int i = 0; i < g_range_count; ++i)
        if (address >= g_ranges[i].begin && address < g_ranges[i].end) return g_ranges[i].kind;
    return KIND_ENGINE; /* loaded later: not ours */
}

/* Frame 0 is this function, frame 1 the interposed entry point. */
__attribute__((noinline)) static void charge(void)
{
    void *frames[MAX_FRAMES];
    int n = backtrace(frames, MAX_FRAMES);
    for (int i = 2; i < n; ++i) {
        int kind = kind_of((uintptr_t)frames[i]);
        if (kind == KIND_RUNTIME) continue;
        __atomic_fetch_add(kind == KIND_OURS ? &g_ours : &g_engine, 1, __ATOMIC_RELAXED);
        /* The load avoids decrementing once the budget is used up; the fetch_sub settles races, so
           with 1 left and two threads here, one prints. */
        if (kind == KIND_OURS && __atomic_load_n(&g_trace_left, __ATOMIC_RELAXED) > 0 &&
            __atomic_fetch_sub(&g_trace_left, 1, __ATOMIC_RELAXED) > 0) {
            static const char line[] = "-- allocation charged to our code:\n";
            (void)!write(2, line, sizeof line - 1);
            /* Writes straight to the descriptor, whereas backtrace_symbols would call malloc for
               its result. */
            backtrace_symbols_fd(frames + 2, n - 2, 2);
        }
        return;
    }
    /* No captured frame lay outside the runtimes, so the engine is charged. */
    __atomic_fetch_add(&g_engine, 1, __ATOMIC_RELAXED);
}

static void count(void)
{
    __atomic_fetch_add(&g_total, 1, __ATOMIC_RELAXED);
    if (!__atomic_load_n(&g_attributing, __ATOMIC_ACQUIRE) || t_inside) return;
    t_inside = 1;
    charge();
    t_inside = 0;
}

void *malloc(size_t size)
{
    count();
    return __libc_malloc(size);
}

void *calloc(size_t n, size_t size)
{
    count();
    return __libc_calloc(n, size);
}

void *realloc(void *block, size_t size)
{
    count();
    return __libc_realloc(block, size);
}

void free(void *block) { __libc_free(block); }

void vt_alloc_attribution_start(void)
{
    void *frames[4];
    t_inside = 1;
    backtrace(frames, 4); /* loads the unwinder outside the counting */
    int first = 1;
    g_range_count = 0;
    dl_iterate_phdr(add_object, &first);
    t_inside = 0;
    __atomic_store_n(&g_attributing, 1, __ATOMIC_RELEASE);
}

void vt_alloc_trace_ours(int n) { __atomic_store_n(&g_trace_left, n, __ATOMIC_RELAXED); }

void vt_alloc_counts_read(struct vt_alloc_counts *out)
{
    out->total = __atomic_load_n(&g_total, __ATOMIC_RELAXED);
    out->ours = __atomic_load_n(&g_ours, __ATOMIC_RELAXED);
    out->engine = __atomic_load_n(&g_engine, __ATOMIC_RELAXED);
}
