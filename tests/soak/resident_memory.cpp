/*
 * Reads text files under /proc line by line or as one number, and turns a missing file or an
 * unreadable value into -1.
 */
#include "resident_memory.h"

#include <cstdio>
#include <cstring>
#include <string>

long resident_kib(pid_t pid)
{
    const std::string path = pid == 0 ? "/proc/self/status" : "/proc/" + std::to_string(pid) + "/status";
    std::FILE *status = std::fopen(path.c_str(), "r");
    if (!status) return -1;
    long kib = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmRSS:", 6) == 0) {
            // The kernel gives the value in kB after padding; %ld skips the blanks.
            if (std::sscanf(line + 6, "%ld", &kib) != 1) kib = -1;
            break;
        }
    }
    std::fclose(status);
    return kib;
}

pid_t first_child(pid_t pid)
{
    // task/<pid> is the main thread, so children started by other threads are not listed.
    const std::string path = "/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children";
    std::FILE *children = std::fopen(path.c_str(), "r");
    if (!children) return -1;
    long child = -1;
    if (std::fscanf(children, "%ld", &child) != 1) child = -1;
    std::fclose(children);
    return (pid_t)child;
}
