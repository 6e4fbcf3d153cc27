#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

#include "layoutfile/filecalls.h"
#include "layoutfile/savefailure.h"

// Replaces the file `fileName` with `bytes` so that, whatever fails, the
// file holds either all of its old bytes or all of the new ones, and the new
// ones survive a power cut once this returns success.
//
// The bytes go to a temporary file in the same folder; every write, the data
// sync and the close are checked; the old file is kept under a second name
// until the temporary file has been renamed over it and the folder synced,
// and is put back when the folder sync fails. A symbolic link is followed,
// and what it names is replaced, the link kept. What is not a regular file,
// and a file nobody may write (not even root), is never replaced. The new
// file keeps the old one's permission bits (and, for root, its owner).
//
// Temporary files are named with kTemporaryPrefix and are locked while a
// save uses them, so the next save in the folder removes those that a killed
// save left behind, and never one in use.
inline constexpr char kTemporaryPrefix[] = ".kovelta-save-";

std::optional<SaveFailure> replaceFileDurably(const QString& fileName, QByteArrayView bytes,
                                              FileCalls& calls = FileCalls::system());
