#pragma once

#include <QByteArray>
#include <optional>

#include "layoutfile/rules/savefailure.h"

// Root may follow only its own symbolic links: one that another user made
// anywhere on the way to a file (a folder of theirs that root saves in, a
// link in the middle of the path) would otherwise have root write wherever
// that user chose. The path is walked one name at a time (openat with
// O_PATH and O_NOFOLLOW), each link looked at before it is followed.
//
// A ForeignLink failure naming the first link on the way to `path` that
// root may not follow, by the path it was found at; nothing when there is
// none, or when this program does not run as root.
std::optional<SaveFailure> foreignLinkOnTheWay(const QByteArray& path);
