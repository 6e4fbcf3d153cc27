#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include "layoutfile/filecalls.h"

// Files a save makes beside the layout are named with one of these prefixes
// and eight random letters. A new file is made under the staging prefix and
// locked there before it takes its own prefix. A temporary file holds the
// new layout until it replaces the old one; the old file's second name,
// kept until then, has the same prefix and is made only once the old file
// is locked. A copy is the journal of a save that writes into the file
// itself (its prefix also names the file's inode, interruptedsave.h); it
// takes its name only once it is written and synced. Whatever a killed save
// left, nobody holds locked: the next save in the folder removes temporary
// and staging files, and the next save or load of the file repairs the file
// from its copy and removes the copy.
inline constexpr char kTemporaryPrefix[] = ".kovelta-save-";
inline constexpr char kCopyPrefix[] = ".kovelta-copy-";
inline constexpr char kStagingPrefix[] = ".kovelta-new-";

// A file that a running save made, held by a shared lock from before its name
// takes its final form until it is no longer needed, so that another
// program's clean-up (which takes an exclusive lock first) never removes it.
// Gone when destroyed, unless released.
class LockedFile {
public:
    explicit LockedFile(FileCalls& calls) : calls_(calls) {}
    ~LockedFile();
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

    // A new empty file in `folder` named with `prefix`, mode 0600, open for
    // writing (fd()).
    bool create(const QByteArray& folder, const char* prefix);
    // The same, but kept under the staging name until rename().
    bool createStaged(const QByteArray& folder);
    // Gives the file made by createStaged() its name under `prefix`.
    bool rename(const QByteArray& prefix);
    // A second name in `folder` for the existing file `path`, without
    // opening it for writing; false when the file system has no hard links.
    bool linkTo(const QByteArray& path, const QByteArray& folder);

    int fd() const { return fd_; }
    const QByteArray& path() const { return path_; }
    // Closes the write descriptor, the lock kept; reports the close's error.
    bool closeFile();
    // The name now belongs to another file (it was renamed): not removed.
    void release() { path_.clear(); }

private:
    FileCalls& calls_;
    QByteArray folder_;
    QByteArray letters_;
    QByteArray path_;
    int fd_ = -1;
    int lock_ = -1;
};

// Takes the lock of `operation` (LOCK_SH or LOCK_EX) on `fd`, waiting a few
// seconds at most while another program holds one that it conflicts with.
// False with errno: EWOULDBLOCK when the wait ran out, any other error when
// the file system cannot lock the file.
bool lockWaiting(FileCalls& calls, int fd, int operation);

// Removes what killed saves left in `folder`: temporary files and staging
// files that nobody holds locked, a staging file however young (a running
// save locks its staging file while it holds the folder's shared lock,
// which this takes exclusively). Nothing here decides whether this save
// succeeds.
void removeLeftovers(FileCalls& calls, const QByteArray& folder);
