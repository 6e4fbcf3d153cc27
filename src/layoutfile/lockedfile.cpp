#include "layoutfile/lockedfile.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <ctime>
#include <random>

namespace {

// A file is made under the staging prefix, locked, and only then renamed to
// its own prefix: so no file ever carries a name the clean-up removes
// without being locked. A save killed in between leaves an empty staging
// file, which the clean-up removes once it is old enough that no running
// save can still be about to lock it.
constexpr char kStagingPrefix[] = ".kovelta-new-";
constexpr time_t kStagingAge = 600;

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

// A read descriptor on `path` holding a lock of `operation`, or -1.
int lockPath(FileCalls& calls, const QByteArray& path, int operation) {
    const int fd = calls.open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd >= 0 && calls.flock(fd, operation | LOCK_NB) != 0) {
        const int error = errno;
        calls.close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

void closeQuietly(FileCalls& calls, int& fd) {
    if (fd >= 0) calls.close(fd);
    fd = -1;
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

bool LockedFile::create(const QByteArray& folder, const char* prefix) {
    const QByteArray staging = folder + '/' + kStagingPrefix;
    const QByteArray letters = atFreshLetters([&](const QByteArray& l) {
        fd_ = calls_.open((staging + l).constData(),
                          O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        return fd_ >= 0;
    });
    if (letters.isEmpty()) return false;
    path_ = staging + letters;
    lock_ = lockPath(calls_, path_, LOCK_SH);
    // Where the file system has no locks, the file keeps its staging name,
    // which the clean-up leaves alone for longer than any save takes.
    if (lock_ < 0) return true;
    // The letters were free under the staging prefix; with 62^8 of them, a
    // clash with another save's file under the final prefix is a chance not
    // worth a second check.
    const QByteArray final = folder + '/' + prefix + letters;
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

int lockUnheld(FileCalls& calls, const QByteArray& path) {
    return lockPath(calls, path, LOCK_EX);
}

void removeLeftovers(FileCalls& calls, const QByteArray& folder) {
    QByteArrayList names;
    if (calls.listFolder(folder.constData(), names) != 0) return;
    const time_t now = std::time(nullptr);
    for (const QByteArray& name : names) {
        const bool staging = hasPrefix(name, kStagingPrefix);
        if (!staging && !hasPrefix(name, kTemporaryPrefix)) continue;
        const QByteArray path = folder + '/' + name;
        struct stat status {};
        if (calls.lstat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
        if (staging && now - status.st_mtime < kStagingAge) continue;
        int lock = lockPath(calls, path, LOCK_EX);
        // Where files cannot be locked at all, saves keep their files under
        // staging names, and the age alone tells a leftover.
        const bool cannotLock = lock < 0 && errno != EWOULDBLOCK && errno != ENOENT;
        if (lock < 0 && !(staging && cannotLock)) continue;
        calls.unlink(path.constData());
        closeQuietly(calls, lock);
    }
}
