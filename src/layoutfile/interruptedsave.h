#pragma once

#include <sys/types.h>

#include <QByteArray>

#include "layoutfile/filecalls.h"

// A save that writes into the file itself first keeps a synced copy of the
// old bytes beside it, named after the file's inode. A save killed while it
// writes (kill -9, a power cut) leaves that copy, unlocked, and a file that
// may be torn. Whoever next saves or loads the file puts the copy back first,
// so the program only ever finds the old layout or the new one in it.

// The prefix of the copies of the file whose inode is `inode`.
QByteArray copyPrefixFor(ino_t inode);

// Puts back the copy a killed save left of the file `path` (a link is
// followed) and removes it. Copies a running save holds are left alone, and
// so is everything when the file cannot be written: nothing here fails.
void restoreInterruptedSave(FileCalls& calls, const QByteArray& path);
