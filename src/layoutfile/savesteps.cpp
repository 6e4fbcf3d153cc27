/*
 * Small file steps built on FileCalls, which report failure through their result and leave the
 * reason in errno. Overwriting goes through writeAll, so a short or interrupted write is carried
 * on there.
 */
#include "layoutfile/savesteps.h"

#include <fcntl.h>

#include <cerrno>

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return ".";
    if (slash == 0) return "/";
    return path.left(slash);
}

bool writeAll(FileCalls& calls, int fd, QByteArrayView bytes) {
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = calls.write(fd, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        if (written == 0) {
            errno = ENOSPC;  // a write that takes nothing would never end
            return false;
        }
        // After a short write only the rest is offered again: if 4 of 10 bytes were taken, the
        // next call starts at byte 4 with 6 left.
        data += written;
        left -= written;
    }
    return true;
}

bool syncFolder(FileCalls& calls, const QByteArray& folder) {
    const int fd = calls.open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool synced = calls.fsync(fd) == 0 || errno == EINVAL;
    // Closing may change errno, so the sync's value is kept across it for the caller.
    const int error = errno;
    calls.close(fd);
    errno = error;
    return synced;
}

bool isUnsupported(int error) {
    return error == ENOSYS || error == EOPNOTSUPP || error == EPERM || error == EACCES;
}

bool readAll(FileCalls& calls, int fd, QByteArray& bytes) {
    if (calls.lseek(fd, 0, SEEK_SET) != 0) return false;
    char buffer[65536];
    for (;;) {
        const ssize_t got = calls.read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        // Appends without clearing first, so `bytes` must come in empty to end up as the file's
        // content alone.
        bytes.append(buffer, got);
    }
}

Overwrite overwrite(FileCalls& calls, int fd, QByteArrayView bytes) {
    // Cutting comes after writing: 100 bytes written over a 250-byte file leave 150 old ones,
    // which ftruncate removes. A failure before that can leave new and old bytes mixed.
    if (calls.lseek(fd, 0, SEEK_SET) != 0 || !writeAll(calls, fd, bytes) ||
        calls.ftruncate(fd, bytes.size()) != 0) {
        return Overwrite::WriteFailed;
    }
    return calls.fdatasync(fd) == 0 ? Overwrite::Done : Overwrite::SyncFailed;
}
