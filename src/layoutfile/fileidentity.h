#pragma once

#include <optional>

#include "layoutfile/filecalls.h"
#include "layoutfile/rules/savejournal.h"

// The identity of the file open as `fd`: its device and inode, its birth
// time where the file system keeps one (statx), and its inode's generation
// where it has one (FS_IOC_GETVERSION). Nothing, with errno, when the file
// cannot be looked at.
std::optional<FileIdentity> identityOf(FileCalls& calls, int fd);
