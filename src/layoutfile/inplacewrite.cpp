#include "layoutfile/inplacewrite.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

#include "layoutfile/fileidentity.h"
#include "layoutfile/interruptedsave.h"
#include "layoutfile/lockedfile.h"
#include "layoutfile/rules/savejournal.h"
#include "layoutfile/savesteps.h"
#include "toolkit/pathbytes.h"

namespace {

using Kind = SaveFailure::Kind;

SaveFailure failureOf(Overwrite result) {
    return SaveFailure{result == Overwrite::SyncFailed ? Kind::Sync : Kind::Write, errno};
}

// The journal of this save, in `copy`: written and synced under its staging
// name, then named after the file's inode, the folder synced.
std::optional<SaveFailure> keepJournal(FileCalls& calls, LockedFile& copy, const QByteArray& folder,
                                       const SaveJournal& journal) {
    if (!copy.createStaged(folder) || !writeAll(calls, copy.fd(), journalBytes(journal)) ||
        calls.fdatasync(copy.fd()) != 0 || !copy.closeFile() ||
        !copy.rename(copyPrefixFor(journal.file.inode)) || !syncFolder(calls, folder)) {
        return SaveFailure{Kind::KeepOldCopy, errno};
    }
    return std::nullopt;
}

// Writes `bytes` into the file open as `fd` after the journal. The journal
// is let go of, whatever becomes of it, before the caller unlocks the file:
// so no other save finds it held and writes a journal of its own beside it.
std::optional<SaveFailure> writeWithJournal(FileCalls& calls, int fd, const QByteArray& folder,
                                            const SaveJournal& journal, QByteArrayView bytes) {
    LockedFile copy(calls);
    if (auto failure = keepJournal(calls, copy, folder, journal)) return failure;
    const Overwrite written = overwrite(calls, fd, bytes);
    // Should the journal stay, the next repair finds the new bytes in the
    // file and removes it.
    if (written == Overwrite::Done) {
        calls.unlink(copy.path().constData());
        copy.release();
        return std::nullopt;
    }
    SaveFailure failure = failureOf(written);
    failure.oldFileKept = overwrite(calls, fd, journal.oldBytes) == Overwrite::Done;
    // With the old bytes lost, the journal is the only whole old layout.
    if (!failure.oldFileKept) {
        failure.oldLayoutCopy = pathText(copy.path());
        copy.release();
    }
    return failure;
}

// Writes the old bytes back after a failure; true when they are back.
bool putOldBytesBack(FileCalls& calls, const QByteArray& path, QByteArrayView old) {
    const int fd = calls.open(path.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool restored = overwrite(calls, fd, old) == Overwrite::Done;
    return calls.close(fd) == 0 && restored;
}

// The file open, locked and checked; closing it releases the lock.
class LockedLayout {
public:
    explicit LockedLayout(FileCalls& calls) : calls_(calls) {}
    ~LockedLayout() {
        if (fd_ >= 0) calls_.close(fd_);
    }
    LockedLayout(const LockedLayout&) = delete;
    LockedLayout& operator=(const LockedLayout&) = delete;

    std::optional<SaveFailure> open(const QByteArray& path) {
        fd_ = calls_.open(path.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
        if (fd_ < 0) return SaveFailure{Kind::Write, errno};
        // What was opened is what is written: a file put in its place since
        // it was looked at must be a regular one too.
        struct stat status {};
        if (calls_.fstat(fd_, &status) != 0) return SaveFailure{Kind::Inspect, errno};
        if (!S_ISREG(status.st_mode)) return SaveFailure{Kind::NotRegularFile};
        // A file system without locks lets the save go on as before.
        if (!lockWaiting(calls_, fd_, LOCK_EX) && errno == EWOULDBLOCK)
            return SaveFailure{Kind::Write, EBUSY};
        return std::nullopt;
    }
    int fd() const { return fd_; }
    // Closes it, the lock with it; reports the close's error.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return calls_.close(fd) == 0;
    }

private:
    FileCalls& calls_;
    int fd_ = -1;
};

}  // namespace

std::optional<SaveFailure> writeInPlace(FileCalls& calls, const QByteArray& path,
                                        QByteArrayView bytes) {
    LockedLayout file(calls);
    if (auto failure = file.open(path)) return failure;
    const QByteArray folder = folderOf(path);
    // A save killed while it wrote may have torn the file: it is repaired
    // first, so that the journal this save keeps is of a whole layout, and
    // the only one of the file.
    if (!repairInterruptedSave(calls, file.fd(), folder))
        return SaveFailure{Kind::KeepOldCopy, errno};
    SaveJournal journal;
    if (!readAll(calls, file.fd(), journal.oldBytes)) return SaveFailure{Kind::ReadOldFile, errno};
    const std::optional<FileIdentity> identity = identityOf(calls, file.fd());
    if (!identity) return SaveFailure{Kind::Inspect, errno};
    journal.file = *identity;
    journal.newLength = bytes.size();
    journal.newChecksum = checksumOf(bytes);
    std::optional<SaveFailure> failure = writeWithJournal(calls, file.fd(), folder, journal, bytes);
    if (failure || file.close()) return failure;
    failure = SaveFailure{Kind::Close, errno};
    failure->oldFileKept = putOldBytesBack(calls, path, journal.oldBytes);
    return failure;
}
