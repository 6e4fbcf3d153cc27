#pragma once

#include <sys/stat.h>

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

#include "layoutfile/filecalls.h"
#include "layoutfile/savefailure.h"

// Writes `bytes` into the existing regular file `path` itself, so that it
// keeps its inode and with it its other names (hard links), its owner, mode,
// ACL and extended attributes: the way a save takes when a new file in its
// place could not keep all of those.
//
// First a copy of the old bytes is made beside it (mode 0600) and synced
// with the folder; then the file is overwritten, cut to the new length and
// synced. On any failure the old bytes are written back and the copy is
// removed; when even that fails, the copy stays, as the one whole old
// layout. A save killed while writing leaves the copy too, and the next
// save or load of the file puts it back (interruptedsave.h).
std::optional<SaveFailure> writeInPlace(FileCalls& calls, const QByteArray& path,
                                        QByteArrayView bytes);
