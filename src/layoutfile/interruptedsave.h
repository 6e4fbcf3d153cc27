#pragma once

#include <sys/types.h>

#include <QByteArray>

#include "layoutfile/filecalls.h"

// A save that writes into the file itself first keeps a journal beside it
// (rules/savejournal.h): the old bytes and what they belong to, written and
// synced under a staging name, then named after the file's inode. A save
// killed while it writes (kill -9, a power cut) leaves that copy, unlocked,
// and a file that may be torn. Whoever next saves the file, or loads it and
// may write it, repairs it from the copy first, holding the file's exclusive
// lock, so the program only ever finds the old layout or the new one in it.
//
// A copy is used only when it proves itself: a regular file with one link,
// on the file's device, owned by the file's owner or by whoever repairs, that
// nobody else may write, not held by a running save, a whole journal whose
// checksums hold, naming this very file (not a file that had its inode
// before). Any other copy is left as it is, never removed.

// The prefix of the copies of the file whose inode is `inode`.
QByteArray copyPrefixFor(ino_t inode);

// Repairs the regular file open for writing as `fd`, whose lock the caller
// holds, from the copy a killed save left of it in `folder`: one that finds
// the new layout in the file (the save finished) or the old one (it never
// began) is removed; otherwise the old bytes are written back and synced
// first. False, with errno, when a copy of this file is left that could not
// be removed: a save must then not write a journal of its own beside it.
bool repairInterruptedSave(FileCalls& calls, int fd, const QByteArray& folder);

// The layout file `path` (a link is followed), repaired and then locked
// until this goes, so that what is read meanwhile is never a save half
// written. A file that cannot be written is only locked (shared), and one
// that cannot be opened or locked in time is read as it is.
class RepairedLayout {
public:
    RepairedLayout(FileCalls& calls, const QByteArray& path);
    ~RepairedLayout();
    RepairedLayout(const RepairedLayout&) = delete;
    RepairedLayout& operator=(const RepairedLayout&) = delete;

private:
    FileCalls& calls_;
    int fd_ = -1;
};
