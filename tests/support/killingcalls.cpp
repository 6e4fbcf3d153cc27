/*
 * Passes file calls on to the real ones and ends the process with SIGKILL at a chosen point.
 * KillingCalls sends its overrides through step, which counts the calls and kills before or after
 * a given one; a run that only counts tells how many points there are. KilledWhileWriting instead
 * looks for the layout file's inode and kills around its write or data sync.
 */
#include "killingcalls.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "layoutfile/lockedfile.h"

namespace {

// SIGKILL cannot be caught, so no destructor, exit handler or buffer flush runs. The _exit is
// there because kill is declared as a function that returns, which a noreturn one must not do.
[[noreturn]] void die() {
    ::kill(::getpid(), SIGKILL);
    ::_exit(1);  // not reached
}

}  // namespace

// Numbers start at 0: with at_ 2 and Before, two calls run and the third is never made; with
// After, the third takes effect but its caller never sees the result. The default at_ of -1 never
// matches. This must stand above the overrides, which need its deduced return type.
template <typename Call>
auto KillingCalls::step(Call call) {
    if (count_ == at_ && when_ == When::Before) die();
    auto result = call();
    if (count_ == at_ && when_ == When::After) die();
    ++count_;
    return result;
}

int KillingCalls::lstat(const char* path, struct stat* status) {
    return step([&] { return FileCalls::lstat(path, status); });
}
int KillingCalls::stat(const char* path, struct stat* status) {
    return step([&] { return FileCalls::stat(path, status); });
}
int KillingCalls::fstat(int fd, struct stat* status) {
    return step([&] { return FileCalls::fstat(fd, status); });
}
int KillingCalls::access(const char* path, int mode) {
    return step([&] { return FileCalls::access(path, mode); });
}
QByteArray KillingCalls::realpath(const char* path) {
    return step([&] { return FileCalls::realpath(path); });
}
int KillingCalls::listFolder(const char* path, QByteArrayList& names) {
    return step([&] { return FileCalls::listFolder(path, names); });
}
int KillingCalls::mkdir(const char* path, mode_t mode) {
    return step([&] { return FileCalls::mkdir(path, mode); });
}
int KillingCalls::open(const char* path, int flags, mode_t mode) {
    return step([&] { return FileCalls::open(path, flags, mode); });
}
int KillingCalls::flock(int fd, int operation) {
    return step([&] { return FileCalls::flock(fd, operation); });
}
ssize_t KillingCalls::read(int fd, void* data, size_t size) {
    return step([&] { return FileCalls::read(fd, data, size); });
}
ssize_t KillingCalls::write(int fd, const void* data, size_t size) {
    return step([&] { return FileCalls::write(fd, data, size); });
}
off_t KillingCalls::lseek(int fd, off_t offset, int whence) {
    return step([&] { return FileCalls::lseek(fd, offset, whence); });
}
int KillingCalls::ftruncate(int fd, off_t length) {
    return step([&] { return FileCalls::ftruncate(fd, length); });
}
int KillingCalls::fchmod(int fd, mode_t mode) {
    return step([&] { return FileCalls::fchmod(fd, mode); });
}
int KillingCalls::fchown(int fd, uid_t owner, gid_t group) {
    return step([&] { return FileCalls::fchown(fd, owner, group); });
}
int KillingCalls::listxattr(const char* path, QByteArrayList& names) {
    return step([&] { return FileCalls::listxattr(path, names); });
}
int KillingCalls::getxattr(const char* path, const char* name, QByteArray& value) {
    return step([&] { return FileCalls::getxattr(path, name, value); });
}
int KillingCalls::fsetxattr(int fd, const char* name, const QByteArray& value) {
    return step([&] { return FileCalls::fsetxattr(fd, name, value); });
}
int KillingCalls::fdatasync(int fd) {
    struct stat status {};
    // Asks the system directly, so this look is neither counted nor a point to die at. step has
    // not raised count_ yet, so it still is the number this sync gets.
    if (::fstat(fd, &status) == 0 && status.st_ino == layout) lastSync_ = count_;
    return step([&] { return FileCalls::fdatasync(fd); });
}
int KillingCalls::fsync(int fd) {
    return step([&] { return FileCalls::fsync(fd); });
}
int KillingCalls::close(int fd) {
    return step([&] { return FileCalls::close(fd); });
}
int KillingCalls::link(const char* from, const char* to) {
    return step([&] { return FileCalls::link(from, to); });
}
int KillingCalls::rename(const char* from, const char* to) {
    return step([&] { return FileCalls::rename(from, to); });
}
int KillingCalls::unlink(const char* path) {
    return step([&] { return FileCalls::unlink(path); });
}

// Compares inodes, so it does not matter under which name the file was opened; a descriptor that
// cannot be examined counts as another file.
bool KilledWhileWriting::isLayout(int fd) const {
    struct stat status {};
    return ::fstat(fd, &status) == 0 && status.st_ino == layout_;
}

ssize_t KilledWhileWriting::write(int fd, const void* data, size_t size) {
    if (isLayout(fd) && moment_ == Moment::BeforeWriting) die();
    if (isLayout(fd) && moment_ == Moment::HalfWritten) {
        // Leaves a torn write behind: of 601 bytes, at most the first 300 reach the file.
        FileCalls::write(fd, data, size / 2);
        die();
    }
    return FileCalls::write(fd, data, size);
}

int KilledWhileWriting::fdatasync(int fd) {
    const int result = FileCalls::fdatasync(fd);
    if (isLayout(fd) && moment_ == Moment::Synced) die();
    return result;
}

void drawNamesOfYourOwn(const char* folder) {
    // Only the draw matters, so what create gives back is dropped.
    LockedFile(FileCalls::system()).create(folder, "x");
}
