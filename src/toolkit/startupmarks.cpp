#include "toolkit/startupmarks.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

void markStartupPhase(const char* phase) {
    // Opened once; -1 when no file is named (or it cannot be opened), so
    // that an ordinary start pays one getenv for all its marks.
    static const int fd = [] {
        const char* path = std::getenv("KOVELTA_STARTUP_MARKS");
        return path && *path ? ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600) : -1;
    }();
    if (fd < 0) return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    char line[128];
    const int length = std::snprintf(
        line, sizeof line, "%s %lld\n", phase,
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    if (length > 0 && ::write(fd, line, static_cast<size_t>(length)) < 0) return;
}
