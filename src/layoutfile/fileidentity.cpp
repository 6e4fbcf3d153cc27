#include "layoutfile/fileidentity.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

std::optional<FileIdentity> identityOf(FileCalls& calls, int fd) {
    struct stat status {};
    if (calls.fstat(fd, &status) != 0) return std::nullopt;
    FileIdentity identity;
    identity.device = status.st_dev;
    identity.inode = status.st_ino;
    struct statx extended {};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_BTIME, &extended) == 0 &&
        (extended.stx_mask & STATX_BTIME) != 0) {
        identity.birth = QByteArray::number(qint64(extended.stx_btime.tv_sec)) + '.' +
                         QByteArray::number(extended.stx_btime.tv_nsec);
    }
    // Where it is kept, the file system writes an int, whatever the call's
    // declared size; one that keeps none for this file answers 0.
    long generation = 0;
    if (::ioctl(fd, FS_IOC_GETVERSION, &generation) == 0 && static_cast<int>(generation) != 0)
        identity.generation = QByteArray::number(static_cast<int>(generation));
    return identity;
}
