#pragma once

#include <sys/types.h>

// The file system calls that saving makes and whose failures it must notice.
// Each behaves as the POSIX call of the same name: -1 and errno on failure.
// Saving goes through this seam so that a test can make any one of them
// fail the way a full disk or a failing device does; the program itself
// only ever uses system().
class FileCalls {
public:
    virtual ~FileCalls() = default;

    // The real calls.
    static FileCalls& system();

    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t write(int fd, const void* data, size_t size);
    virtual int fchmod(int fd, mode_t mode);
    virtual int fchown(int fd, uid_t owner, gid_t group);
    // The file's data and size reach the disk.
    virtual int fdatasync(int fd);
    // A folder's entries reach the disk.
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int link(const char* from, const char* to);
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);
};
