#pragma once

#include <QString>

// Where recovery files live: `$XDG_STATE_HOME/kovelta`, or
// `~/.local/state/kovelta` when that is unset, empty or not an absolute path
// (as the XDG base directory rules say).
QString recoveryFolder();

// Makes the folder where it is missing: each folder made 0700, as those
// rules ask. True when it is there afterwards as a folder of this user's,
// not a link, that only this user can enter (0700, which it is given if it
// had other bits).
bool makeRecoveryFolder(const QString& folder);
