/*
 * Keeps one file up to date with the newest unsaved layout from a background thread. Callers leave
 * a write, a removal or a wish to sync in a single slot guarded by the mutex and wake the writer,
 * which empties the slot and does the slow work unlocked. The descriptor, the last record and the
 * unsynced and reported flags belong to the writer alone, so they need no lock; the destructor
 * touches the descriptor only after joining it.
 */
#include "recovery/recoveryfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "recovery/recoveryfolder.h"
#include "toolkit/pathbytes.h"

namespace {

// A name no other copy, now or later, is given: the process id and a random
// number, as two copies can share a process id across a reboot or a
// container.
QString ownName() {
    // The number is padded to 16 hex digits: process 1234 with 255 gives
    // 1234-00000000000000ff.recovery.
    return QStringLiteral("%1-%2%3")
        .arg(::getpid())
        .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'))
        .arg(QLatin1String(RecoveryFile::kSuffix));
}

// A write may take only part of the bytes or be interrupted by a signal, so it goes on from where
// the last one stopped.
bool writeAll(int fd, const QByteArray& bytes) {
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += n;
        left -= n;
    }
    return true;
}

const char kContext[] = "Recovery";

QString failureText() {
    return QCoreApplication::translate(
        kContext, QT_TRANSLATE_NOOP("Recovery",
                                    "kovelta: unsaved changes cannot be kept for "
                                    "recovery after a crash in %1 (%2)"));
}

void syncFolder(const QString& folder) {
    const int fd = ::open(pathBytes(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

RecoveryFile::RecoveryFile(QString folder) : folder_(std::move(folder)), name_(ownName()) {
    syncTimer_.setSingleShot(true);
    syncTimer_.setInterval(kSyncDelayMs);
    syncTimer_.callOnTimeout([this] { requestSync(); });
    // Started last, as the thread uses the other members at once.
    writer_ = std::thread([this] { runWriter(); });
}

RecoveryFile::~RecoveryFile() {
    {
        std::lock_guard lock(mutex_);
        // Asking for a sync as well gives the writer one more pass, so its last bytes reach the
        // disk before it stops.
        syncWanted_ = true;
        stopping_ = true;
    }
    wake_.notify_one();
    writer_.join();
    if (fd_ >= 0) ::close(fd_);
}

void RecoveryFile::write(QString room, QDateTime time, QByteArray sourceFile, LayoutBytes layout) {
    holding_ = true;
    {
        std::lock_guard lock(mutex_);
        job_ = Job::Write;
        pending_ =
            Pending{std::move(room), std::move(time), std::move(sourceFile), std::move(layout)};
    }
    wake_.notify_one();
    // A running timer is not started again, or steady editing would put the sync off for as long
    // as it went on.
    if (!syncTimer_.isActive()) syncTimer_.start();
}

void RecoveryFile::write(const RecoveryRecord& record) {
    write(record.room, record.time, record.sourceFile,
          [layout = record.layout]() -> std::optional<QByteArray> { return layout; });
}

void RecoveryFile::remove() {
    syncTimer_.stop();
    if (!holding_) return;
    holding_ = false;
    {
        std::lock_guard lock(mutex_);
        job_ = Job::Remove;
        // Drops the waiting write's layout function too, and with it whatever that holds.
        pending_ = Pending{};
    }
    wake_.notify_one();
}

void RecoveryFile::requestSync() {
    {
        std::lock_guard lock(mutex_);
        syncWanted_ = true;
    }
    wake_.notify_one();
}

void RecoveryFile::sync() {
    syncTimer_.stop();
    requestSync();
    waitUntilWritten();
}

void RecoveryFile::waitUntilWritten() {
    std::unique_lock lock(mutex_);
    // An empty slot is not enough: the writer empties it before it starts the work, and busy_
    // covers that time.
    idle_.wait(lock, [this] { return job_ == Job::None && !syncWanted_ && !busy_; });
}

// Only the newest job waits: a write handed over while another is being
// written replaces any still waiting, and a removal replaces a write.
void RecoveryFile::runWriter() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return job_ != Job::None || syncWanted_ || stopping_; });
        // Stopping counts only once the slot is empty, so a job handed over before the end is
        // still done.
        if (job_ == Job::None && !syncWanted_) break;  // stopping, with nothing left to do
        const Job job = std::exchange(job_, Job::None);
        const Pending pending = std::exchange(pending_, Pending{});
        const bool sync = std::exchange(syncWanted_, false);
        busy_ = true;
        lock.unlock();
        // The sync comes last, so it covers the bytes written in this same pass.
        if (job == Job::Write) writeNow(pending);
        if (job == Job::Remove) removeNow();
        if (sync) syncNow();
        lock.lock();
        busy_ = false;
        idle_.notify_all();
    }
}

void RecoveryFile::writeNow(const Pending& pending) {
    const std::optional<QByteArray> layout = pending.layout();
    if (!layout) return;
    // The time is left out of the comparison; a new room name or source file alone is enough to
    // write again.
    if (written_ && *layout == written_->layout && pending.room == written_->room &&
        pending.sourceFile == written_->sourceFile)
        return;
    written_ = RecoveryRecord{pending.room, pending.time, pending.sourceFile, *layout};
    replaceFile(recoveryFileBytes(*written_));
}

void RecoveryFile::replaceFile(const QByteArray& bytes) {
    // While a file is held its folder was already made, so only the first write, or one after a
    // removal, checks it.
    if (fd_ < 0 && !makeRecoveryFolder(folder_)) {
        reportFailure(folder_, errno);
        return;
    }
    // The new bytes are locked before they take the name, so the file under
    // the name is always held.
    const QByteArray target = pathBytes(path());
    const QByteArray next = target + ".new";
    const int fd =
        ::open(next.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        reportFailure(path(), errno);
        return;
    }
    // The mode is 0600 whatever the umask: the file is offered only then.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fchmod(fd, 0600) != 0 || !writeAll(fd, bytes) ||
        ::rename(next.constData(), target.constData()) != 0) {
        // Kept now, as the close and unlink that follow may change errno.
        const int error = errno;
        ::close(fd);
        ::unlink(next.constData());
        reportFailure(path(), error);
        return;
    }
    // The old file lost its name to the rename, so letting go of its lock now exposes nothing to
    // other copies.
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    unsynced_ = true;
}

void RecoveryFile::removeNow() {
    // Forgotten even when no file is held, or the same layout handed over after a removal would be
    // taken as already written.
    written_.reset();
    if (fd_ < 0) return;
    // Unlinked while still locked, so no other copy finds it unheld.
    ::unlink(pathBytes(path()).constData());
    ::close(fd_);
    fd_ = -1;
    unsynced_ = false;
}

void RecoveryFile::syncNow() {
    if (!unsynced_ || fd_ < 0) return;
    unsynced_ = false;
    ::fdatasync(fd_);
    // The rename is a change to the folder, which syncing the file's data does not cover.
    syncFolder(folder_);
}

void RecoveryFile::reportFailure(const QString& what, int error) {
    // Told once for the object's whole life, even if later writes succeed in between.
    if (reported_) return;
    reported_ = true;
    const QString text = failureText().arg(what, QString::fromLocal8Bit(std::strerror(error)));
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}
