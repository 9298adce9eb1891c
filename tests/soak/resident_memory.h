// Resident memory of a process, as the kernel reports it.
#ifndef VT_SOAK_RESIDENT_MEMORY_H
#define VT_SOAK_RESIDENT_MEMORY_H

// VmRSS of /proc/self/status in KiB, or -1 when it cannot be read.
long resident_kib();

#endif
