#include "recovery/leftrecovery.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "layoutfile/rules/cp932.h"
#include "layoutfile/rules/layoutlimits.h"
#include "recovery/recoveryfile.h"
#include "toolkit/pathbytes.h"

namespace {

// The header before the layout is a few hundred bytes; a room name can make
// it longer, but never by more than this.
constexpr qint64 kLargestRecoveryFile = kLargestLayoutFile * 2 + 4096;

const char kContext[] = "Recovery";

void report(const QString& path, const QString& why) {
    const QString text = QCoreApplication::translate(
                             kContext, QT_TRANSLATE_NOOP("Recovery",
                                                         "kovelta: the recovery file %1 is not "
                                                         "offered back and is left as it is: %2"))
                             .arg(path, why);
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

QString errorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why a file that is open may not be offered, or nothing when it may.
std::optional<QString> refusal(const struct stat& st) {
    if (!S_ISREG(st.st_mode))
        return QCoreApplication::translate(kContext,
                                           QT_TRANSLATE_NOOP("Recovery", "not a regular file"));
    if (st.st_uid != ::geteuid())
        return QCoreApplication::translate(
            kContext, QT_TRANSLATE_NOOP("Recovery", "it belongs to another user"));
    if ((st.st_mode & 07777) != 0600)
        return QCoreApplication::translate(
            kContext, QT_TRANSLATE_NOOP("Recovery", "others may use it (its mode is not 0600)"));
    if (st.st_nlink != 1)
        return QCoreApplication::translate(
            kContext, QT_TRANSLATE_NOOP("Recovery", "it has other names (hard links)"));
    return std::nullopt;
}

std::optional<QByteArray> readAll(int fd, const struct stat& st) {
    if (st.st_size > kLargestRecoveryFile) return std::nullopt;
    QByteArray bytes(static_cast<qsizetype>(st.st_size), Qt::Uninitialized);
    qsizetype at = 0;
    while (at < bytes.size()) {
        const ssize_t n =
            ::pread(fd, bytes.data() + at, static_cast<size_t>(bytes.size() - at), at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        at += n;
    }
    char extra = 0;
    if (::pread(fd, &extra, 1, at) != 0) return std::nullopt;  // grew while read
    return bytes;
}

// What this program writes: a 2.0 layout, in CP932.
bool holdsCurrentLayout(const QByteArray& layout) {
    return layout.startsWith("\"2.0\"\r\n") && fromCp932(layout).has_value();
}

// Whether the name still names the file open as `st`: a running copy may
// have put new bytes in its place since it was opened.
bool stillNamed(const QByteArray& path, const struct stat& st) {
    struct stat now {};
    return ::lstat(path.constData(), &now) == 0 && now.st_dev == st.st_dev &&
           now.st_ino == st.st_ino;
}

// Takes the file at `path`, when no running copy holds it.
std::optional<LeftRecovery> take(const QString& path) {
    const QByteArray bytesPath = pathBytes(path);
    // Opened first and checked after, not following a link, and without
    // waiting on a pipe that a name was given to.
    const int fd = ::open(bytesPath.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        report(path, error == ELOOP
                         ? QCoreApplication::translate(
                               kContext, QT_TRANSLATE_NOOP("Recovery", "it is a symbolic link"))
                         : errorText(error));
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        report(path, errorText(errno));
        ::close(fd);
        return std::nullopt;
    }
    if (const auto why = refusal(st)) {
        report(path, *why);
        ::close(fd);
        return std::nullopt;
    }
    // A copy that runs holds its file; it is not ours to offer.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !stillNamed(bytesPath, st)) {
        ::close(fd);
        return std::nullopt;
    }
    const std::optional<QByteArray> bytes = readAll(fd, st);
    std::optional<RecoveryRecord> record;
    if (bytes) record = readRecoveryFile(*bytes);
    if (!record || !holdsCurrentLayout(record->layout)) {
        report(path, QCoreApplication::translate(
                         kContext, QT_TRANSLATE_NOOP("Recovery",
                                                     "it is damaged or cut short, or was written "
                                                     "by another version")));
        ::close(fd);
        return std::nullopt;
    }
    return LeftRecovery(path, fd, std::move(*record));
}

// A copy killed between making its new bytes and renaming them leaves them
// under a name of their own; no one reads them, and they go once no one
// holds them.
void removeUnfinished(const QString& path) {
    const QByteArray bytesPath = pathBytes(path);
    const int fd = ::open(bytesPath.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && !refusal(st) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        stillNamed(bytesPath, st))
        ::unlink(bytesPath.constData());
    ::close(fd);
}

std::vector<QString> namesIn(const QString& folder) {
    std::vector<QString> names;
    DIR* dir = ::opendir(pathBytes(folder).constData());
    if (!dir) {
        if (errno != ENOENT) report(folder, errorText(errno));
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) names.push_back(pathText(entry->d_name));
    ::closedir(dir);
    return names;
}

// The folder must be this user's alone, or another user could have put a
// file of theirs in it under our name.
bool folderIsOwn(const QString& folder) {
    struct stat st {};
    if (::lstat(pathBytes(folder).constData(), &st) != 0) return errno == ENOENT;
    if (S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0) return true;
    report(folder,
           QCoreApplication::translate(
               kContext, QT_TRANSLATE_NOOP("Recovery", "the folder is not this user's alone")));
    return false;
}

}  // namespace

LeftRecovery::LeftRecovery(QString path, int fd, RecoveryRecord record)
    : path_(std::move(path)), fd_(fd), record_(std::move(record)) {}

LeftRecovery::~LeftRecovery() {
    if (fd_ >= 0) ::close(fd_);
}

LeftRecovery::LeftRecovery(LeftRecovery&& other) noexcept
    : path_(std::move(other.path_)),
      fd_(std::exchange(other.fd_, -1)),
      record_(std::move(other.record_)) {}

LeftRecovery& LeftRecovery::operator=(LeftRecovery&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        path_ = std::move(other.path_);
        fd_ = std::exchange(other.fd_, -1);
        record_ = std::move(other.record_);
    }
    return *this;
}

void LeftRecovery::remove() {
    if (fd_ < 0) return;
    ::unlink(pathBytes(path_).constData());
    ::close(fd_);
    fd_ = -1;
}

std::vector<LeftRecovery> findLeftRecoveries(const QString& folder, const QString& ownPath) {
    std::vector<LeftRecovery> found;
    if (!folderIsOwn(folder)) return found;
    const QString suffix = QLatin1String(RecoveryFile::kSuffix);
    for (const QString& name : namesIn(folder)) {
        const QString path = folder + QLatin1Char('/') + name;
        if (path == ownPath) continue;
        if (name.endsWith(suffix + QStringLiteral(".new"))) {
            removeUnfinished(path);
            continue;
        }
        if (name.size() <= suffix.size() || !name.endsWith(suffix)) continue;
        if (auto left = take(path)) found.push_back(std::move(*left));
    }
    std::sort(found.begin(), found.end(), [](const LeftRecovery& a, const LeftRecovery& b) {
        return a.record().time > b.record().time;
    });
    return found;
}
