#include "layoutfile/interruptedsave.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "layoutfile/fileidentity.h"
#include "layoutfile/lockedfile.h"
#include "layoutfile/rules/layoutlimits.h"
#include "layoutfile/rules/savejournal.h"
#include "layoutfile/savesteps.h"

namespace {

// A journal holds a layout and some lines about it.
constexpr qint64 kLargestJournal = kLargestLayoutFile + 4096;

// Exactly the names a save gives its copies of the file: the prefix and
// eight letters or digits.
bool isCopyName(const QByteArray& name, const QByteArray& prefix) {
    if (!name.startsWith(prefix) || name.size() != prefix.size() + 8) return false;
    for (const char c : QByteArrayView(name).sliced(prefix.size())) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !(c >= '0' && c <= '9')) return false;
    }
    return true;
}

// Only the file's owner, or whoever repairs (who could have written the file
// anyway), can have made a copy that is trusted; and nobody else may have
// changed it since. One larger than any journal is not even read.
bool isTrustworthy(const struct stat& copy, const struct stat& file) {
    return S_ISREG(copy.st_mode) && copy.st_nlink == 1 && copy.st_dev == file.st_dev &&
           copy.st_size <= kLargestJournal &&
           (copy.st_uid == file.st_uid || copy.st_uid == ::geteuid()) &&
           (copy.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The bytes of the file open as `fd`, from its start; nothing when reading
// fails or they are more than `limit`.
std::optional<QByteArray> readUpTo(FileCalls& calls, int fd, qint64 limit) {
    QByteArray bytes;
    if (!readAll(calls, fd, bytes) || bytes.size() > limit) return std::nullopt;
    return bytes;
}

enum class Outcome { NotUsed, Removed, Kept };

// Removes the copy at `path`, when it is still the one open as `copy`.
Outcome removeCopy(FileCalls& calls, const QByteArray& path, const struct stat& copy) {
    struct stat named {};
    if (calls.lstat(path.constData(), &named) != 0 || named.st_ino != copy.st_ino ||
        named.st_dev != copy.st_dev) {
        return Outcome::NotUsed;
    }
    return calls.unlink(path.constData()) == 0 ? Outcome::Removed : Outcome::Kept;
}

Outcome repairFrom(FileCalls& calls, int fd, const struct stat& file, const FileIdentity& identity,
                   const QByteArray& path) {
    const int copy =
        calls.open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
    if (copy < 0) return Outcome::NotUsed;  // a symbolic link among them
    Outcome outcome = Outcome::NotUsed;
    struct stat status {};
    std::optional<SaveJournal> journal;
    // A copy a running save holds is its business.
    if (calls.fstat(copy, &status) == 0 && isTrustworthy(status, file) &&
        calls.flock(copy, LOCK_EX | LOCK_NB) == 0) {
        if (const auto bytes = readUpTo(calls, copy, kLargestJournal))
            journal = readJournal(*bytes);
    }
    if (journal && identity.isProvable() && journal->file == identity) {
        QByteArray now;
        // A finished save is never undone, and bytes the save never touched
        // are not written again.
        // A file that cannot be read, or a torn one that cannot be written
        // back, keeps its copy for the next repair.
        const bool settled =
            readAll(calls, fd, now) && (savedState(*journal, now) != SavedState::Torn ||
                                        overwrite(calls, fd, journal->oldBytes) == Overwrite::Done);
        outcome = settled ? removeCopy(calls, path, status) : Outcome::Kept;
    }
    const int error = errno;
    calls.close(copy);
    errno = error;
    return outcome;
}

}  // namespace

QByteArray copyPrefixFor(ino_t inode) {
    // The closing dash ends the number: inode 255 gives "ff-", which does not match a copy for
    // inode 4081, "ff1-".
    return kCopyPrefix + QByteArray::number(static_cast<qulonglong>(inode), 16) + '-';
}

bool repairInterruptedSave(FileCalls& calls, int fd, const QByteArray& folder) {
    struct stat file {};
    if (calls.fstat(fd, &file) != 0 || !S_ISREG(file.st_mode)) return true;
    const std::optional<FileIdentity> identity = identityOf(calls, fd);
    QByteArrayList names;
    if (!identity || calls.listFolder(folder.constData(), names) != 0) return true;
    const QByteArray prefix = copyPrefixFor(file.st_ino);
    bool cleared = true;
    for (const QByteArray& name : names) {
        if (!isCopyName(name, prefix)) continue;
        const Outcome outcome = repairFrom(calls, fd, file, *identity, folder + '/' + name);
        if (outcome == Outcome::Removed) syncFolder(calls, folder);
        if (outcome == Outcome::Kept) cleared = false;
    }
    return cleared;
}

RepairedLayout::RepairedLayout(FileCalls& calls, const QByteArray& path) : calls_(calls) {
    const QByteArray file = calls.realpath(path.constData());
    if (file.isEmpty()) return;
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    fd_ = calls.open(file.constData(), O_RDWR | flags, 0);
    const bool writable = fd_ >= 0;
    if (!writable) fd_ = calls.open(file.constData(), O_RDONLY | flags, 0);
    if (fd_ < 0) return;
    struct stat status {};
    if (calls.fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode) ||
        !lockWaiting(calls, fd_, writable ? LOCK_EX : LOCK_SH)) {
        calls.close(fd_);
        fd_ = -1;
        return;
    }
    if (writable) repairInterruptedSave(calls, fd_, folderOf(file));
}

RepairedLayout::~RepairedLayout() {
    if (fd_ >= 0) calls_.close(fd_);
}
