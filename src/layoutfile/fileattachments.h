#pragma once

#include <sys/stat.h>

#include <QByteArray>
#include <QList>
#include <utility>

#include "layoutfile/filecalls.h"

// What a file carries besides its bytes, and which a file that replaces it
// must be given: its owner and group, its permission bits, and its extended
// attributes (its ACL is one, system.posix_acl_access).
struct Attachments {
    struct stat status {};
    QList<std::pair<QByteArray, QByteArray>> attributes;
};

// The attachments of the regular file `path`; false, with errno, when they
// cannot be read. A file system without extended attributes has none.
bool readAttachments(FileCalls& calls, const QByteArray& path, const struct stat& status,
                     Attachments& attachments);

// True when a new file in the old one's place could not be given what the
// old one has, whatever the file system: it has other names (hard links) or
// an owner or group this user may not give a file.
bool replacingWouldLose(const struct stat& status);

enum class Given { All, NotAll, Failed };

// Gives the new file open as `fd` the old file's attachments, or, when there
// is no old file, the mode a new file gets. NotAll: the file system or the
// user's rights cannot give them all (Failed has errno set). A mode that
// cannot be changed is no loss where the file already has it (FAT, exFAT).
Given giveAttachments(FileCalls& calls, int fd, const Attachments* old);
