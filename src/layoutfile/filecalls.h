#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <QByteArray>
#include <QByteArrayList>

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

    virtual int lstat(const char* path, struct stat* status);
    virtual int stat(const char* path, struct stat* status);
    virtual int fstat(int fd, struct stat* status);
    virtual int access(const char* path, int mode);
    // What `path` names with every link followed; empty, with errno, when
    // that cannot be found.
    virtual QByteArray realpath(const char* path);
    // The names in the folder `path`, "." and ".." left out.
    virtual int listFolder(const char* path, QByteArrayList& names);
    virtual int mkdir(const char* path, mode_t mode);

    virtual int open(const char* path, int flags, mode_t mode);
    virtual int flock(int fd, int operation);
    virtual ssize_t read(int fd, void* data, size_t size);
    virtual ssize_t write(int fd, const void* data, size_t size);
    virtual off_t lseek(int fd, off_t offset, int whence);
    virtual int ftruncate(int fd, off_t length);
    virtual int fchmod(int fd, mode_t mode);
    virtual int fchown(int fd, uid_t owner, gid_t group);
    // The extended attributes of `path` (a link is not followed), an ACL
    // among them, and setting one on an open file.
    virtual int listxattr(const char* path, QByteArrayList& names);
    virtual int getxattr(const char* path, const char* name, QByteArray& value);
    virtual int fsetxattr(int fd, const char* name, const QByteArray& value);
    // The file's data and size reach the disk.
    virtual int fdatasync(int fd);
    // A folder's entries reach the disk.
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int link(const char* from, const char* to);
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);
};
