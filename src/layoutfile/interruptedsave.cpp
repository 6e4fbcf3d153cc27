/*
 * Finds the copy that belongs to a file by the inode in its name, writes its bytes back and then
 * deletes it. The lock on the copy is held from before it is read until after it is deleted, so
 * two programs do not restore from it at once.
 */
#include "layoutfile/interruptedsave.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "layoutfile/lockedfile.h"
#include "layoutfile/savesteps.h"

namespace {

// The bytes of the copy `copy`, or nothing.
std::optional<QByteArray> copyBytes(FileCalls& calls, const QByteArray& copy) {
    const int fd = calls.open(copy.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC, 0);
    if (fd < 0) return std::nullopt;
    QByteArray bytes;
    const bool read = readAll(calls, fd, bytes);
    calls.close(fd);
    if (!read) return std::nullopt;
    return bytes;
}

// Writes the copy's bytes back into `file`; true when they are on the disk.
bool putBack(FileCalls& calls, const QByteArray& file, const QByteArray& copy) {
    const std::optional<QByteArray> bytes = copyBytes(calls, copy);
    if (!bytes) return false;
    // Without O_NONBLOCK, opening a FIFO put at this path would wait for a reader. The fstat below
    // then turns away whatever else is not a regular file.
    const int fd = calls.open(file.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0) return false;
    struct stat status {};
    const bool written =
        calls.fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && !overwrite(calls, fd, *bytes);
    return calls.close(fd) == 0 && written;
}

}  // namespace

QByteArray copyPrefixFor(ino_t inode) {
    // The closing dash ends the number: inode 255 gives "ff-", which does not match a copy for
    // inode 4081, "ff1-".
    return kCopyPrefix + QByteArray::number(static_cast<qulonglong>(inode), 16) + '-';
}

void restoreInterruptedSave(FileCalls& calls, const QByteArray& path) {
    const QByteArray file = calls.realpath(path.constData());
    struct stat status {};
    if (file.isEmpty() || calls.stat(file.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return;
    const QByteArray folder = folderOf(file);
    const QByteArray prefix = copyPrefixFor(status.st_ino);
    QByteArrayList names;
    if (calls.listFolder(folder.constData(), names) != 0) return;
    for (const QByteArray& name : names) {
        if (!name.startsWith(prefix)) continue;
        const QByteArray copy = folder + '/' + name;
        struct stat copyStatus {};
        if (calls.lstat(copy.constData(), &copyStatus) != 0 || !S_ISREG(copyStatus.st_mode))
            continue;
        const int lock = lockUnheld(calls, copy);
        if (lock < 0) continue;
        // The copy goes only once its bytes are back; after a failure it stays for a later
        // attempt. Either way no further copy is tried.
        if (putBack(calls, file, copy)) calls.unlink(copy.constData());
        calls.close(lock);
        return;
    }
}
