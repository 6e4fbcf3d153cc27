#include "layoutfile/inplacewrite.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "layoutfile/lockedfile.h"
#include "layoutfile/savesteps.h"
#include "toolkit/pathbytes.h"

namespace {

using Kind = SaveFailure::Kind;

// The whole file open as `fd`, from its start.
bool readAll(FileCalls& calls, int fd, QByteArray& bytes) {
    if (calls.lseek(fd, 0, SEEK_SET) != 0) return false;
    char buffer[65536];
    for (;;) {
        const ssize_t got = calls.read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        bytes.append(buffer, got);
    }
}

// The file open as `fd` holds exactly `bytes`, on the disk.
std::optional<SaveFailure> overwrite(FileCalls& calls, int fd, QByteArrayView bytes) {
    if (calls.lseek(fd, 0, SEEK_SET) != 0) return SaveFailure{Kind::Write, errno};
    if (!writeAll(calls, fd, bytes)) return SaveFailure{Kind::Write, errno};
    if (calls.ftruncate(fd, bytes.size()) != 0) return SaveFailure{Kind::Write, errno};
    if (calls.fdatasync(fd) != 0) return SaveFailure{Kind::Sync, errno};
    return std::nullopt;
}

// A synced copy of `bytes` beside the file, in `copy`.
std::optional<SaveFailure> keepCopy(FileCalls& calls, LockedFile& copy, const QByteArray& folder,
                                    QByteArrayView bytes) {
    if (!copy.create(folder, kCopyPrefix) || !writeAll(calls, copy.fd(), bytes) ||
        calls.fdatasync(copy.fd()) != 0 || !copy.closeFile() || !syncFolder(calls, folder)) {
        return SaveFailure{Kind::KeepOldCopy, errno};
    }
    return std::nullopt;
}

// Writes the old bytes back after a failure; true when they are back.
bool putOldBytesBack(FileCalls& calls, const QByteArray& path, QByteArrayView old) {
    const int fd = calls.open(path.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool restored = !overwrite(calls, fd, old);
    return calls.close(fd) == 0 && restored;
}

}  // namespace

std::optional<SaveFailure> writeInPlace(FileCalls& calls, const QByteArray& path,
                                        QByteArrayView bytes) {
    const int fd = calls.open(path.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0) return SaveFailure{Kind::Write, errno};
    // What was opened is what is written: a file put in its place since it
    // was looked at must be a regular one too.
    struct stat status {};
    if (calls.fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        calls.close(fd);
        return SaveFailure{Kind::NotRegularFile};
    }
    QByteArray old;
    if (!readAll(calls, fd, old)) {
        SaveFailure failure{Kind::ReadOldFile, errno};
        calls.close(fd);
        return failure;
    }
    LockedFile copy(calls);
    if (auto failure = keepCopy(calls, copy, folderOf(path), old)) {
        calls.close(fd);
        return failure;
    }
    std::optional<SaveFailure> failure = overwrite(calls, fd, bytes);
    if (calls.close(fd) != 0 && !failure) failure = SaveFailure{Kind::Close, errno};
    if (!failure) return std::nullopt;
    failure->oldFileKept = putOldBytesBack(calls, path, old);
    // With the old bytes lost, the copy is the only whole old layout.
    if (!failure->oldFileKept) {
        failure->oldLayoutCopy = pathText(copy.path());
        copy.release();
    }
    return failure;
}
