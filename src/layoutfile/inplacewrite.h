#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

#include "layoutfile/filecalls.h"
#include "layoutfile/rules/savefailure.h"

// Writes `bytes` into the existing regular file `path` itself, so that it
// keeps its inode and with it its other names (hard links), its owner, mode,
// ACL and extended attributes: the way a save takes when a new file in its
// place could not keep all of those.
//
// The file is held by its exclusive lock throughout, so two running copies
// of the program take turns. A copy that a killed save left is repaired from
// first (interruptedsave.h); then the old bytes go into a journal beside the
// file (mode 0600), written and synced under a staging name before it takes
// the name the repair reads, and the folder synced; then the file is
// overwritten, cut to the new length and synced, and the journal removed.
// On any failure the old bytes are written back and the journal is removed;
// when even that fails, the journal stays, beginning with the whole old
// layout, and the next save or load puts it back. A journal that cannot be
// removed after the file holds the new bytes takes nothing from the save:
// the next repair finds the new layout and removes it.
std::optional<SaveFailure> writeInPlace(FileCalls& calls, const QByteArray& path,
                                        QByteArrayView bytes);
