#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

#include "layoutfile/filecalls.h"
#include "layoutfile/rules/savefailure.h"

// Replaces the file `fileName` with `bytes` so that, whatever fails, the
// file holds either all of its old bytes or all of the new ones, and the new
// ones survive a power cut once this returns success. The file keeps what is
// attached to it: owner, group, permission bits, ACL, extended attributes
// and its other names.
//
// Mostly the bytes go to a temporary file in the same folder, created 0600
// and given the old file's attachments before its first byte; every write,
// the data sync and the close are checked; the old file is kept under a
// second name until the temporary file has been renamed over it and the
// folder synced, and is put back when the folder sync fails. Where a new
// file could not be given all the old one has (hard links, an owner or
// group this user cannot give, attributes the file system or the user
// cannot set), the bytes are written into the file itself instead, under
// the file's lock, after a synced journal of the old ones (inplacewrite.h).
// Either way, what a killed save that wrote into the file left beside it is
// taken up first (interruptedsave.h), and leftovers of killed saves in the
// folder are removed (lockedfile.h).
//
// A symbolic link is followed, and what it names is written, the link kept;
// root follows no link that another user owns, anywhere on the way to the
// file (linkwalk.h). What is not a regular file,
// and a file nobody may write (not even root), is never written. The name's
// bytes are used as given (pathbytes.h).
std::optional<SaveFailure> replaceFileDurably(const QString& fileName, QByteArrayView bytes,
                                              FileCalls& calls = FileCalls::system());
