/*
 * Hands each operation to the operating system and leaves the result and errno for the caller to
 * judge. The calls that return paths, folder names or attributes do more: they copy what the C
 * functions fill in into Qt byte arrays, and keep errno as the failing call set it. The object
 * holds no data, so the one instance behind system() serves every caller.
 */
#include "layoutfile/filecalls.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

FileCalls& FileCalls::system() {
    static FileCalls calls;
    return calls;
}

int FileCalls::lstat(const char* path, struct stat* status) {
    return ::lstat(path, status);
}

int FileCalls::stat(const char* path, struct stat* status) {
    return ::stat(path, status);
}

int FileCalls::fstat(int fd, struct stat* status) {
    return ::fstat(fd, status);
}

int FileCalls::access(const char* path, int mode) {
    return ::access(path, mode);
}

QByteArray FileCalls::realpath(const char* path) {
    // Given no buffer, realpath allocates one of the right size itself, so it has to be freed once
    // its bytes are copied.
    char* real = ::realpath(path, nullptr);
    if (!real) return {};
    QByteArray result(real);
    std::free(real);
    return result;
}

int FileCalls::listFolder(const char* path, QByteArrayList& names) {
    DIR* dir = ::opendir(path);
    if (!dir) return -1;
    // readdir returns null both at the end of the folder and on an error; only errno tells them
    // apart, so it starts at 0.
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.append(entry->d_name);
    }
    // closedir may set errno itself, so the loop's outcome is saved across it. Names read before
    // an error stay in `names` even though the result is -1.
    const int error = errno;
    ::closedir(dir);
    errno = error;
    return error == 0 ? 0 : -1;
}

int FileCalls::mkdir(const char* path, mode_t mode) {
    return ::mkdir(path, mode);
}

int FileCalls::open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

int FileCalls::flock(int fd, int operation) {
    return ::flock(fd, operation);
}

ssize_t FileCalls::read(int fd, void* data, size_t size) {
    return ::read(fd, data, size);
}

ssize_t FileCalls::write(int fd, const void* data, size_t size) {
    return ::write(fd, data, size);
}

off_t FileCalls::lseek(int fd, off_t offset, int whence) {
    return ::lseek(fd, offset, whence);
}

int FileCalls::ftruncate(int fd, off_t length) {
    return ::ftruncate(fd, length);
}

int FileCalls::fchmod(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}

int FileCalls::fchown(int fd, uid_t owner, gid_t group) {
    return ::fchown(fd, owner, group);
}

int FileCalls::listxattr(const char* path, QByteArrayList& names) {
    // A call with size 0 only asks for the length. The list can change before the second call: a
    // shorter one is cut to what came.
    const ssize_t size = ::llistxattr(path, nullptr, 0);
    if (size < 0) return -1;
    QByteArray list(size, '\0');
    const ssize_t got = ::llistxattr(path, list.data(), list.size());
    if (got < 0) return -1;
    list.truncate(got);
    // The names arrive back to back, each ended by a null byte: "user.a\0user.b\0" splits into
    // "user.a", "user.b" and an empty piece, which is dropped.
    for (const QByteArray& name : list.split('\0')) {
        if (!name.isEmpty()) names.append(name);
    }
    return 0;
}

int FileCalls::getxattr(const char* path, const char* name, QByteArray& value) {
    const ssize_t size = ::lgetxattr(path, name, nullptr, 0);
    if (size < 0) return -1;
    value.resize(size);
    const ssize_t got = ::lgetxattr(path, name, value.data(), value.size());
    if (got < 0) return -1;
    value.truncate(got);
    return 0;
}

int FileCalls::fsetxattr(int fd, const char* name, const QByteArray& value) {
    // Flags of 0 create the attribute or replace one already there.
    return ::fsetxattr(fd, name, value.constData(), value.size(), 0);
}

int FileCalls::fdatasync(int fd) {
    return ::fdatasync(fd);
}

int FileCalls::fsync(int fd) {
    return ::fsync(fd);
}

int FileCalls::close(int fd) {
    return ::close(fd);
}

int FileCalls::link(const char* from, const char* to) {
    return ::link(from, to);
}

int FileCalls::rename(const char* from, const char* to) {
    return std::rename(from, to);
}

int FileCalls::unlink(const char* path) {
    return ::unlink(path);
}
