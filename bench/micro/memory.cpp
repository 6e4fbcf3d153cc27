/*
 * Reads the process's memory use in bytes from glibc's malloc statistics and Linux's /proc.
 */
#include "memory.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    // Blocks that malloc mapped separately are counted in hblkhd alone.
    return info.uordblks + info.hblkhd;
}

std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}
