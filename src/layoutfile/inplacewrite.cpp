#include "layoutfile/inplacewrite.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "layoutfile/interruptedsave.h"
#include "layoutfile/lockedfile.h"
#include "layoutfile/savesteps.h"
#include "toolkit/pathbytes.h"

namespace {

using Kind = SaveFailure::Kind;

// A synced copy of `bytes` beside the file, in `copy`, named after the
// file's inode.
std::optional<SaveFailure> keepCopy(FileCalls& calls, LockedFile& copy, const QByteArray& folder,
                                    ino_t inode, QByteArrayView bytes) {
    if (!copy.create(folder, copyPrefixFor(inode).constData()) ||
        !writeAll(calls, copy.fd(), bytes) || calls.fdatasync(copy.fd()) != 0 ||
        !copy.closeFile() || !syncFolder(calls, folder)) {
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
    // A save killed while it wrote may have torn the file: its copy goes back
    // first, so that the copy this save keeps is of a whole layout.
    restoreInterruptedSave(calls, path);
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
    if (auto failure = keepCopy(calls, copy, folderOf(path), status.st_ino, old)) {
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
