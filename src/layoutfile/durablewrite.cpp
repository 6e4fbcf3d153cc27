#include "layoutfile/durablewrite.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>
#include <variant>

#include "layoutfile/fileattachments.h"
#include "layoutfile/inplacewrite.h"
#include "layoutfile/interruptedsave.h"
#include "layoutfile/linkwalk.h"
#include "layoutfile/lockedfile.h"
#include "layoutfile/savesteps.h"
#include "toolkit/pathbytes.h"

namespace {

using Kind = SaveFailure::Kind;

// What a save writes: the file itself, even when reached through a link.
struct Target {
    QByteArray path;
    QByteArray folder;
    bool exists = false;
    Attachments attachments;
};

std::optional<SaveFailure> followLink(FileCalls& calls, Target& target, struct stat& status) {
    target.path = calls.realpath(target.path.constData());
    if (target.path.isEmpty()) {
        if (errno == ENOENT) return SaveFailure{Kind::DanglingLink};
        return SaveFailure{Kind::Inspect, errno};
    }
    if (calls.stat(target.path.constData(), &status) != 0) return SaveFailure{Kind::Inspect, errno};
    return std::nullopt;
}

std::optional<SaveFailure> checkWritable(FileCalls& calls, Target& target,
                                         const struct stat& status) {
    if (!S_ISREG(status.st_mode)) return SaveFailure{Kind::NotRegularFile};
    // Root may write anything, so the permission bits are read as well:
    // a file that nobody may write is one its owner meant to keep.
    if ((status.st_mode & 0222) == 0) return SaveFailure{Kind::ReadOnlyFile};
    if (calls.access(target.path.constData(), W_OK) != 0) {
        if (errno == EACCES || errno == EPERM) return SaveFailure{Kind::ReadOnlyFile};
        return SaveFailure{Kind::Inspect, errno};
    }
    if (!readAttachments(calls, target.path, status, target.attachments))
        return SaveFailure{Kind::Inspect, errno};
    return std::nullopt;
}

std::variant<Target, SaveFailure> inspect(FileCalls& calls, const QByteArray& name) {
    if (auto refused = foreignLinkOnTheWay(name)) return *refused;
    Target target;
    target.path = name;
    struct stat status {};
    if (calls.lstat(name.constData(), &status) != 0) {
        if (errno != ENOENT) return SaveFailure{Kind::Inspect, errno};
    } else {
        if (S_ISLNK(status.st_mode)) {
            if (auto failure = followLink(calls, target, status)) return *failure;
        }
        target.exists = true;
        if (auto failure = checkWritable(calls, target, status)) return *failure;
    }
    target.folder = folderOf(target.path);
    return target;
}

// A new file renamed over the old one.
class ReplacingSave {
public:
    ReplacingSave(FileCalls& calls, const Target& target)
        : calls_(calls), target_(target), temporary_(calls), backup_(calls) {}

    std::optional<SaveFailure> run(QByteArrayView bytes) {
        if (!temporary_.create(target_.folder, kTemporaryPrefix))
            return SaveFailure{Kind::CreateTemporary, errno};
        const Given given = giveAttachments(calls_, temporary_.fd(),
                                            target_.exists ? &target_.attachments : nullptr);
        if (given == Given::Failed) return SaveFailure{Kind::KeepPermissions, errno};
        if (given == Given::NotAll) {
            wouldLose_ = true;
            return std::nullopt;
        }
        if (!writeAll(calls_, temporary_.fd(), bytes)) return SaveFailure{Kind::Write, errno};
        if (calls_.fdatasync(temporary_.fd()) != 0) return SaveFailure{Kind::Sync, errno};
        if (!temporary_.closeFile()) return SaveFailure{Kind::Close, errno};
        return replace();
    }

    // The new file could not be given all that the old one has: nothing
    // was replaced, and the save is to write into the old file instead.
    bool wouldLose() const { return wouldLose_; }

private:
    std::optional<SaveFailure> replace() {
        // Without hard links there is no second name; the save goes on.
        if (target_.exists) backup_.linkTo(target_.path, target_.folder);
        if (calls_.rename(temporary_.path().constData(), target_.path.constData()) != 0)
            return SaveFailure{Kind::Replace, errno};
        temporary_.release();
        if (!syncFolder(calls_, target_.folder)) {
            SaveFailure failure{Kind::SyncFolder, errno};
            failure.oldFileKept = putOldFileBack();
            return failure;
        }
        return std::nullopt;
    }

    // After a folder sync failed, the rename may not last: the old file goes
    // back under its name (a first save's file goes), so the outcome is the
    // one the user is told.
    bool putOldFileBack() {
        if (!target_.exists) return calls_.unlink(target_.path.constData()) == 0;
        if (backup_.path().isEmpty()) return false;
        if (calls_.rename(backup_.path().constData(), target_.path.constData()) != 0) return false;
        backup_.release();
        syncFolder(calls_, target_.folder);
        return true;
    }

    FileCalls& calls_;
    const Target& target_;
    LockedFile temporary_;
    LockedFile backup_;
    bool wouldLose_ = false;
};

// A save that will replace the file first repairs it from what a killed
// save that wrote into it left (interruptedsave.h), so that no copy of it
// stays behind for whatever file is given its inode next.
void repairBeforeReplacing(FileCalls& calls, const Target& target) {
    const int fd =
        calls.open(target.path.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0) return;
    struct stat status {};
    if (calls.fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
        lockWaiting(calls, fd, LOCK_EX)) {
        repairInterruptedSave(calls, fd, target.folder);
    }
    calls.close(fd);
}

}  // namespace

std::optional<SaveFailure> replaceFileDurably(const QString& fileName, QByteArrayView bytes,
                                              FileCalls& calls) {
    auto inspected = inspect(calls, pathBytes(fileName));
    if (auto* failure = std::get_if<SaveFailure>(&inspected)) return *failure;
    const Target& target = std::get<Target>(inspected);
    removeLeftovers(calls, target.folder);
    if (target.exists && replacingWouldLose(target.attachments.status))
        return writeInPlace(calls, target.path, bytes);
    if (target.exists) repairBeforeReplacing(calls, target);
    {
        ReplacingSave save(calls, target);
        auto failure = save.run(bytes);
        if (!save.wouldLose()) return failure;
    }
    return writeInPlace(calls, target.path, bytes);
}
