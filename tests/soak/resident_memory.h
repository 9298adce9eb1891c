// Resident memory of a process, as the kernel reports it.
#ifndef VT_SOAK_RESIDENT_MEMORY_H
#define VT_SOAK_RESIDENT_MEMORY_H

#include <sys/types.h>

// VmRSS of /proc/<pid>/status in KiB (this process for pid 0), or -1 when it
// cannot be read.
long resident_kib(pid_t pid = 0);

// The first child of process pid, or -1 when it has none.
pid_t first_child(pid_t pid);

#endif
