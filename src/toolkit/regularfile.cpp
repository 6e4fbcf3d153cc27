#include "toolkit/regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "toolkit/pathbytes.h"

int openRegularFile(const QString& path) {
    const QByteArray name = pathBytes(path);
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

bool openRegularFile(const QString& path, QFile& file) {
    const int fd = openRegularFile(path);
    if (fd < 0) return false;
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return true;
    ::close(fd);
    return false;
}

std::optional<QByteArray> readRegularFile(const QString& path, qint64 limit) {
    QFile file;
    if (!openRegularFile(path, file)) return std::nullopt;
    QByteArray bytes = file.read(limit);
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}
