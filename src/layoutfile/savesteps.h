#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include "layoutfile/filecalls.h"

// Steps that both ways of saving take (replacing the file, or writing into
// it): each reports failure with errno set.

// The folder holding `path`: "." for a bare name, "/" at the top.
QByteArray folderOf(const QByteArray& path);

// Writes all of `bytes`, going on after a short write.
bool writeAll(FileCalls& calls, int fd, QByteArrayView bytes);

// Reads the whole file open as `fd`, from its start, into `bytes`.
bool readAll(FileCalls& calls, int fd, QByteArray& bytes);

// Makes the file open as `fd` hold exactly `bytes`, on the disk: Done, or
// the step that failed, with errno set.
enum class Overwrite { Done, WriteFailed, SyncFailed };
Overwrite overwrite(FileCalls& calls, int fd, QByteArrayView bytes);

// Syncs the folder's entries; a file system that cannot sync a folder
// (EINVAL) keeps them as well as it can, and that is not a failure.
bool syncFolder(FileCalls& calls, const QByteArray& folder);

// The errors of a file system that cannot hold what is asked (FAT, exFAT,
// some FUSE and network file systems), or of a user who may not set it:
// saving then takes another way instead of failing.
bool isUnsupported(int error);
