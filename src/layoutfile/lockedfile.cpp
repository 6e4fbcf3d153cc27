#include "layoutfile/lockedfile.h"

#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <random>
#include <thread>

namespace {

// Where the folder cannot be locked (some network and FUSE file systems), a
// clean-up cannot tell a killed save's staging file from one a running save
// is about to lock, and removes it only once it is this old.
constexpr time_t kStagingAge = 600;
// Longer than any save holds a lock, short enough not to hang the window on
// a lock some other program never gives back.
constexpr std::chrono::seconds kLockWait{10};

constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr qsizetype kRandomLetters = 8;

QByteArray randomLetters() {
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, sizeof kLetters - 2);
    QByteArray letters;
    for (int i = 0; i < kRandomLetters; ++i) letters += kLetters[pick(generator)];
    return letters;
}

// Exactly the names made here with `prefix`. A layout is never one: its name
// ends in ".txt", so a room called after a prefix is left alone.
bool hasPrefix(QByteArrayView name, const char* prefix) {
    const QByteArrayView start(prefix);
    if (!name.startsWith(start) || name.size() != start.size() + kRandomLetters) return false;
    for (char c : name.sliced(start.size())) {
        if (!QByteArrayView(kLetters).contains(c)) return false;
    }
    return true;
}

void closeQuietly(FileCalls& calls, int& fd) {
    if (fd >= 0) calls.close(fd);
    fd = -1;
}

// A read descriptor on `path` holding a lock of `operation`, or -1.
int lockPath(FileCalls& calls, const QByteArray& path, int operation) {
    int fd = calls.open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd >= 0 && calls.flock(fd, operation | LOCK_NB) != 0) {
        const int error = errno;
        closeQuietly(calls, fd);
        errno = error;
    }
    return fd;
}

// The folder's own lock, held while this lives: shared by saves making their
// files, exclusive for a clean-up. Not held where the folder cannot be
// opened or locked (held() tells, errno says why).
class FolderLock {
public:
    FolderLock(FileCalls& calls, const QByteArray& folder, int operation) : calls_(calls) {
        fd_ = calls.open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
        if (fd_ < 0) return;
        const bool locked = operation == LOCK_EX ? calls.flock(fd_, LOCK_EX | LOCK_NB) == 0
                                                 : lockWaiting(calls, fd_, operation);
        if (!locked) {
            const int error = errno;
            closeQuietly(calls_, fd_);
            errno = error;
        }
    }
    ~FolderLock() { closeQuietly(calls_, fd_); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool held() const { return fd_ >= 0; }

private:
    FileCalls& calls_;
    int fd_ = -1;
};

// True when `path` still names the file open as `fd`.
bool stillNames(FileCalls& calls, const QByteArray& path, int fd) {
    struct stat named {
    }, opened{};
    return calls.lstat(path.constData(), &named) == 0 && calls.fstat(fd, &opened) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

// The first random letters that `make` succeeds with; empty, with errno set,
// when it fails for any reason but a name taken.
template <typename Make>
QByteArray atFreshLetters(Make make) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray letters = randomLetters();
        if (make(letters)) return letters;
        if (errno != EEXIST) return {};
    }
    return {};
}

}  // namespace

LockedFile::~LockedFile() {
    closeQuietly(calls_, fd_);
    if (!path_.isEmpty()) calls_.unlink(path_.constData());
    closeQuietly(calls_, lock_);
}

bool LockedFile::createStaged(const QByteArray& folder) {
    folder_ = folder;
    const QByteArray staging = folder + '/' + kStagingPrefix;
    // A clean-up that could not take the folder's lock from this save may
    // have taken the file before it was locked: it is made again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const FolderLock folderLock(calls_, folder, LOCK_SH);
        letters_ = atFreshLetters([&](const QByteArray& l) {
            fd_ = calls_.open((staging + l).constData(),
                              O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            return fd_ >= 0;
        });
        if (letters_.isEmpty()) return false;
        path_ = staging + letters_;
        lock_ = lockPath(calls_, path_, LOCK_SH);
        // Where the file system has no locks, the file keeps its staging
        // name, which the clean-up leaves alone for longer than any save.
        if (lock_ < 0 || folderLock.held() || stillNames(calls_, path_, fd_)) return true;
        closeQuietly(calls_, fd_);
        closeQuietly(calls_, lock_);
    }
    path_.clear();
    errno = EAGAIN;
    return false;
}

bool LockedFile::create(const QByteArray& folder, const char* prefix) {
    if (!createStaged(folder)) return false;
    if (lock_ < 0) return true;
    return rename(prefix);
}

bool LockedFile::rename(const QByteArray& prefix) {
    // The letters were free under the staging prefix; with 62^8 of them, a
    // clash with another save's file under the final prefix is a chance not
    // worth a second check.
    const QByteArray final = folder_ + '/' + prefix + letters_;
    if (calls_.rename(path_.constData(), final.constData()) != 0) return false;
    path_ = final;
    return true;
}

bool LockedFile::linkTo(const QByteArray& path, const QByteArray& folder) {
    // The lock is taken on the file before it has the second name.
    lock_ = lockPath(calls_, path, LOCK_SH);
    if (lock_ < 0) return false;
    const QByteArray letters = atFreshLetters([&](const QByteArray& l) {
        return calls_.link(path.constData(), (folder + '/' + kTemporaryPrefix + l).constData()) ==
               0;
    });
    if (letters.isEmpty()) return false;
    path_ = folder + '/' + kTemporaryPrefix + letters;
    return true;
}

bool LockedFile::closeFile() {
    const int fd = fd_;
    fd_ = -1;
    return calls_.close(fd) == 0;
}

bool lockWaiting(FileCalls& calls, int fd, int operation) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until = Clock::now() + kLockWait;
    std::chrono::microseconds pause{100};
    for (;;) {
        if (calls.flock(fd, operation | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return false;
        if (Clock::now() >= until) {
            errno = EWOULDBLOCK;
            return false;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds{2000});
    }
}

void removeLeftovers(FileCalls& calls, const QByteArray& folder) {
    // While this holds the folder's lock exclusively, every staging file a
    // running save made is locked already.
    const FolderLock folderLock(calls, folder, LOCK_EX);
    QByteArrayList names;
    if (calls.listFolder(folder.constData(), names) != 0) return;
    const time_t now = std::time(nullptr);
    for (const QByteArray& name : names) {
        const bool staging = hasPrefix(name, kStagingPrefix);
        if (!staging && !hasPrefix(name, kTemporaryPrefix)) continue;
        const QByteArray path = folder + '/' + name;
        struct stat status {};
        if (calls.lstat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
        const bool old = now - status.st_mtime >= kStagingAge;
        if (staging && !folderLock.held() && !old) continue;
        int lock = lockPath(calls, path, LOCK_EX);
        // Where files cannot be locked at all, saves keep their files under
        // staging names, and the age alone tells a leftover.
        const bool cannotLock = lock < 0 && errno != EWOULDBLOCK && errno != ENOENT;
        if (lock < 0 && !(staging && cannotLock && old)) continue;
        calls.unlink(path.constData());
        closeQuietly(calls, lock);
    }
}
