#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include "layoutfile/filecalls.h"

// Files a save makes beside the layout are named with one of these prefixes
// and eight random letters. A temporary file holds the new layout until it
// replaces the old one; a copy holds the old layout while the new one is
// written into the file itself (its prefix also names the file's inode,
// interruptedsave.h). A killed save leaves them behind: the next save
// removes temporary files, and the next save or load of the file puts a
// copy back.
inline constexpr char kTemporaryPrefix[] = ".kovelta-save-";
inline constexpr char kCopyPrefix[] = ".kovelta-copy-";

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

    // A new empty file in `folder`, mode 0600, open for writing (fd()).
    bool create(const QByteArray& folder, const char* prefix);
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
    QByteArray path_;
    int fd_ = -1;
    int lock_ = -1;
};

// A read descriptor on `path` holding its exclusive lock, or -1 when a running
// save holds it (or it cannot be locked): for whoever takes up a file that a
// killed save left.
int lockUnheld(FileCalls& calls, const QByteArray& path);

// Removes the temporary files that killed saves left in `folder`, those
// nobody holds locked. Nothing here decides whether this save succeeds.
void removeLeftovers(FileCalls& calls, const QByteArray& folder);
