#include "layoutfile/fileattachments.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

#include "layoutfile/savesteps.h"

namespace {

bool isMemberOf(gid_t group) {
    if (group == ::getegid()) return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    const int got = ::getgroups(count, groups.data());
    for (int i = 0; i < got; ++i) {
        if (groups[static_cast<size_t>(i)] == group) return true;
    }
    return false;
}

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Given, NotAll or Failed after a call that returned `result`.
Given afterCall(int result) {
    if (result == 0) return Given::All;
    return isUnsupported(errno) ? Given::NotAll : Given::Failed;
}

Given giveOwner(FileCalls& calls, int fd, const struct stat& old, const struct stat& now) {
    if (old.st_uid == now.st_uid && old.st_gid == now.st_gid) return Given::All;
    // Only root may give a file away; anyone may give it a group of theirs.
    const uid_t owner = ::geteuid() == 0 ? old.st_uid : static_cast<uid_t>(-1);
    return afterCall(calls.fchown(fd, owner, old.st_gid));
}

Given giveMode(FileCalls& calls, int fd, mode_t mode, bool replacing) {
    if (calls.fchmod(fd, mode) == 0) return Given::All;
    if (!isUnsupported(errno)) return Given::Failed;
    const int error = errno;
    struct stat now {};
    if (calls.fstat(fd, &now) != 0) return Given::Failed;
    // The file system decides every file's mode by itself: a new file has
    // the mode it gives, and so had the old one if it has the same.
    if (!replacing || (now.st_mode & 07777) == mode) return Given::All;
    errno = error;
    return Given::NotAll;
}

}  // namespace

bool readAttachments(FileCalls& calls, const QByteArray& path, const struct stat& status,
                     Attachments& attachments) {
    attachments.status = status;
    QByteArrayList names;
    if (calls.listxattr(path.constData(), names) != 0) return isUnsupported(errno);
    for (const QByteArray& name : names) {
        QByteArray value;
        if (calls.getxattr(path.constData(), name.constData(), value) == 0) {
            attachments.attributes.append({name, value});
        } else if (errno != ENODATA && !isUnsupported(errno)) {
            return false;
        }
    }
    return true;
}

bool replacingWouldLose(const struct stat& status) {
    if (status.st_nlink > 1) return true;
    if (::geteuid() == 0) return false;
    return status.st_uid != ::geteuid() || !isMemberOf(status.st_gid);
}

Given giveAttachments(FileCalls& calls, int fd, const Attachments* old) {
    if (!old) return giveMode(calls, fd, newFileMode(), false);
    struct stat now {};
    if (calls.fstat(fd, &now) != 0) return Given::Failed;
    Given given = giveOwner(calls, fd, old->status, now);
    if (given != Given::All) return given;
    // The mode before the ACL: setting the ACL sets the group bits from its
    // mask, as the old file has them, where chmod would set the mask.
    given = giveMode(calls, fd, old->status.st_mode & 07777, true);
    if (given != Given::All) return given;
    for (const auto& [name, value] : old->attributes) {
        given = afterCall(calls.fsetxattr(fd, name.constData(), value));
        if (given != Given::All) return given;
    }
    return Given::All;
}
