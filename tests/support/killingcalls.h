#pragma once

#include <sys/types.h>

#include "layoutfile/filecalls.h"

// The real calls, but the process kills itself with SIGKILL at a chosen
// point of a save: as a power cut or kill -9 stops a save, with nothing
// cleaned up. Only ever used in a child process of a test.
class KillingCalls : public FileCalls {
public:
    // Killed just before call number `at` (counted from 0 over every call
    // made through here), or just after it returned.
    enum class When { Before, After };
    KillingCalls(int at, When when) : at_(at), when_(when) {}
    // Counts only; never kills.
    KillingCalls() = default;

    // How many calls were made; the number of the layout file's last data
    // sync among them (-1 when there was none), the call after which the
    // save is finished. `layout` is the inode of the layout file.
    int calls() const { return count_; }
    int lastSyncOfLayout() const { return lastSync_; }
    ino_t layout = 0;

    int lstat(const char* path, struct stat* status) override;
    int stat(const char* path, struct stat* status) override;
    int fstat(int fd, struct stat* status) override;
    int access(const char* path, int mode) override;
    QByteArray realpath(const char* path) override;
    int listFolder(const char* path, QByteArrayList& names) override;
    int mkdir(const char* path, mode_t mode) override;
    int open(const char* path, int flags, mode_t mode) override;
    int flock(int fd, int operation) override;
    ssize_t read(int fd, void* data, size_t size) override;
    ssize_t write(int fd, const void* data, size_t size) override;
    off_t lseek(int fd, off_t offset, int whence) override;
    int ftruncate(int fd, off_t length) override;
    int fchmod(int fd, mode_t mode) override;
    int fchown(int fd, uid_t owner, gid_t group) override;
    int listxattr(const char* path, QByteArrayList& names) override;
    int getxattr(const char* path, const char* name, QByteArray& value) override;
    int fsetxattr(int fd, const char* name, const QByteArray& value) override;
    int fdatasync(int fd) override;
    int fsync(int fd) override;
    int close(int fd) override;
    int link(const char* from, const char* to) override;
    int rename(const char* from, const char* to) override;
    int unlink(const char* path) override;

private:
    template <typename Call>
    auto step(Call call);
    int at_ = -1;
    When when_ = When::Before;
    int count_ = 0;
    int lastSync_ = -1;
};

// The real calls, but the process kills itself at a moment of writing into
// the layout file (the file with inode `layout`).
class KilledWhileWriting : public FileCalls {
public:
    enum class Moment {
        BeforeWriting,  // at its first write, before a byte of it
        HalfWritten,    // in the middle of its first write
        Synced,         // just after its data sync: the save has finished
    };
    KilledWhileWriting(ino_t layout, Moment moment) : layout_(layout), moment_(moment) {}
    ssize_t write(int fd, const void* data, size_t size) override;
    int fdatasync(int fd) override;

private:
    bool isLayout(int fd) const;
    ino_t layout_;
    Moment moment_;
};

// Draws one random name in this (forked) process, so that its names are not
// the ones the parent draws next from the generator it forked with.
void drawNamesOfYourOwn(const char* folder);
