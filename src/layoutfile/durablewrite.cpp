#include "layoutfile/durablewrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <random>
#include <utility>
#include <variant>

namespace {

using Kind = SaveFailure::Kind;

// What a save replaces: the file itself, even when reached through a link.
struct Target {
    QByteArray path;
    QByteArray folder;
    bool exists = false;
    struct stat status {};
};

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return ".";
    if (slash == 0) return "/";
    return path.left(slash);
}

std::variant<Target, SaveFailure> inspect(const QByteArray& name) {
    Target target;
    target.path = name;
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0) {
        if (errno != ENOENT) return SaveFailure{Kind::Inspect, errno};
    } else {
        if (S_ISLNK(status.st_mode)) {
            char* real = ::realpath(name.constData(), nullptr);
            if (!real) {
                if (errno == ENOENT) return SaveFailure{Kind::DanglingLink};
                return SaveFailure{Kind::Inspect, errno};
            }
            target.path = real;
            std::free(real);
            if (::stat(target.path.constData(), &status) != 0)
                return SaveFailure{Kind::Inspect, errno};
        }
        target.exists = true;
        target.status = status;
        if (!S_ISREG(status.st_mode)) return SaveFailure{Kind::NotRegularFile};
        // Root may write anything, so the permission bits are read as well:
        // a file that nobody may write is one its owner meant to keep.
        if ((status.st_mode & 0222) == 0) return SaveFailure{Kind::ReadOnlyFile};
        if (::access(target.path.constData(), W_OK) != 0) {
            if (errno == EACCES || errno == EPERM) return SaveFailure{Kind::ReadOnlyFile};
            return SaveFailure{Kind::Inspect, errno};
        }
    }
    target.folder = folderOf(target.path);
    return target;
}

constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr qsizetype kRandomLetters = 8;

QByteArray temporaryName(const QByteArray& folder) {
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, sizeof kLetters - 2);
    QByteArray name = folder + '/' + kTemporaryPrefix;
    for (int i = 0; i < kRandomLetters; ++i) name += kLetters[pick(generator)];
    return name;
}

// Exactly the names temporaryName() makes. A layout is never one: its name
// ends in ".txt", so a room called after the prefix is left alone.
bool isTemporaryName(QByteArrayView name) {
    const QByteArrayView prefix(kTemporaryPrefix);
    if (!name.startsWith(prefix) || name.size() != prefix.size() + kRandomLetters) return false;
    for (char c : name.sliced(prefix.size())) {
        if (!QByteArrayView(kLetters).contains(c)) return false;
    }
    return true;
}

// A read descriptor holding an exclusive lock on `path`, so that another
// save's clean-up leaves the file alone; -1 when that cannot be had. The
// lock only guards against that clean-up, so a save goes on without it.
int lockFile(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void unlock(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// Removes what killed saves left in `folder`: temporary files that no save
// holds locked. Nothing here decides whether this save succeeds.
void removeLeftovers(const QByteArray& folder) {
    DIR* dir = ::opendir(folder.constData());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        if (!isTemporaryName(entry->d_name)) continue;
        const QByteArray path = folder + '/' + entry->d_name;
        struct stat status {};
        if (::lstat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
        int lock = lockFile(path);
        if (lock < 0) continue;
        ::unlink(path.constData());
        unlock(lock);
    }
    ::closedir(dir);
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
        data += written;
        left -= written;
    }
    return true;
}

// The replaced file's permission bits, and for root its owner, so that a
// save never widens or narrows who may read a layout.
bool keepPermissions(FileCalls& calls, int fd, const struct stat& old) {
    if (::geteuid() == 0 && (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) &&
        calls.fchown(fd, old.st_uid, old.st_gid) != 0) {
        return false;
    }
    return calls.fchmod(fd, old.st_mode & 07777) == 0;
}

// Syncs the folder's entries; a file system that cannot sync a folder
// (EINVAL) keeps them as well as it can, and that is not a failure.
bool syncFolder(FileCalls& calls, const QByteArray& folder) {
    const int fd = calls.open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool synced = calls.fsync(fd) == 0 || errno == EINVAL;
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

// The first free temporary name in `folder` that `make` succeeds with;
// empty, with errno set, when it fails for any reason but a name taken.
template <typename Make>
QByteArray atFreshName(const QByteArray& folder, Make make) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = temporaryName(folder);
        if (make(name)) return name;
        if (errno != EEXIST) return {};
    }
    return {};
}

// A second name for the old file, so that it can be put back; empty when the
// file system has no hard links (the save then goes on without one).
QByteArray keepOldFile(FileCalls& calls, const Target& target) {
    return atFreshName(target.folder, [&](const QByteArray& name) {
        return calls.link(target.path.constData(), name.constData()) == 0;
    });
}

class Save {
public:
    Save(FileCalls& calls, Target target) : calls_(calls), target_(std::move(target)) {}
    ~Save() {
        if (fd_ >= 0) calls_.close(fd_);
        if (!temporary_.isEmpty()) calls_.unlink(temporary_.constData());
        if (!backup_.isEmpty()) calls_.unlink(backup_.constData());
        unlock(temporaryLock_);
        unlock(backupLock_);
    }
    Save(const Save&) = delete;
    Save& operator=(const Save&) = delete;

    std::optional<SaveFailure> run(QByteArrayView bytes) {
        if (!createTemporary()) return SaveFailure{Kind::CreateTemporary, errno};
        if (!writeAll(calls_, fd_, bytes)) return SaveFailure{Kind::Write, errno};
        if (target_.exists && !keepPermissions(calls_, fd_, target_.status))
            return SaveFailure{Kind::KeepPermissions, errno};
        if (calls_.fdatasync(fd_) != 0) return SaveFailure{Kind::Sync, errno};
        const int fd = std::exchange(fd_, -1);
        if (calls_.close(fd) != 0) return SaveFailure{Kind::Close, errno};

        if (target_.exists) {
            backup_ = keepOldFile(calls_, target_);
            if (!backup_.isEmpty()) backupLock_ = lockFile(backup_);
        }
        if (calls_.rename(temporary_.constData(), target_.path.constData()) != 0)
            return SaveFailure{Kind::Replace, errno};
        temporary_.clear();

        if (!syncFolder(calls_, target_.folder)) {
            SaveFailure failure{Kind::SyncFolder, errno};
            failure.oldFileKept = putOldFileBack();
            return failure;
        }
        return std::nullopt;
    }

private:
    bool createTemporary() {
        temporary_ = atFreshName(target_.folder, [this](const QByteArray& name) {
            fd_ = calls_.open(name.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            return fd_ >= 0;
        });
        if (temporary_.isEmpty()) return false;
        temporaryLock_ = lockFile(temporary_);
        return true;
    }

    // After a folder sync failed, the rename may not last: the old file goes
    // back under its name, so the outcome is the one the user is told.
    bool putOldFileBack() {
        if (!target_.exists) {
            calls_.unlink(target_.path.constData());
            return true;
        }
        if (backup_.isEmpty()) return false;
        if (calls_.rename(backup_.constData(), target_.path.constData()) != 0) return false;
        backup_.clear();
        syncFolder(calls_, target_.folder);
        return true;
    }

    FileCalls& calls_;
    Target target_;
    int fd_ = -1;
    QByteArray temporary_;
    QByteArray backup_;
    int temporaryLock_ = -1;
    int backupLock_ = -1;
};

}  // namespace

std::optional<SaveFailure> replaceFileDurably(const QString& fileName, QByteArrayView bytes,
                                              FileCalls& calls) {
    const QByteArray name = QFile::encodeName(fileName);
    auto inspected = inspect(name);
    if (auto* failure = std::get_if<SaveFailure>(&inspected)) return *failure;
    Target& target = std::get<Target>(inspected);
    removeLeftovers(target.folder);
    Save save(calls, std::move(target));
    return save.run(bytes);
}
