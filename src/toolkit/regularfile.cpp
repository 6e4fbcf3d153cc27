#include "toolkit/regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

int openRegularFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty()) return -1;
    // O_NONBLOCK: opening a FIFO with no writer returns at once instead of
    // waiting; the descriptor is then found not to be a regular file.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return -1;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return -1;
    }
    // Regular files never block, so the flag has no effect on what follows;
    // it is cleared so that readers see an ordinary descriptor.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

std::optional<QByteArray> readRegularFile(const QString& path, qint64 limit) {
    const int fd = openRegularFile(path);
    if (fd < 0) return std::nullopt;
    QByteArray bytes;
    constexpr qint64 kChunk = 64 * 1024;
    while (bytes.size() < limit) {
        const qint64 want = std::min(kChunk, limit - bytes.size());
        const qsizetype start = bytes.size();
        bytes.resize(start + want);
        const ssize_t got = ::read(fd, bytes.data() + start, static_cast<size_t>(want));
        if (got < 0 && errno == EINTR) {
            bytes.resize(start);
            continue;
        }
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        bytes.resize(start + got);
        if (got == 0) break;
    }
    ::close(fd);
    return bytes;
}
