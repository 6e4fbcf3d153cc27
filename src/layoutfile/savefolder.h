#pragma once

#include <QString>

#include "layoutfile/filecalls.h"

// The folder layouts are saved in and loaded from: the program's own folder
// when this user can write there (a copy in a folder of one's own, a built
// tree), otherwise "Kovelta" in the user's documents folder. A program
// folder that belongs to the system (/usr/bin and the like, the folder the
// program is installed to, and any folder listed in KOVELTA_SYSTEM_FOLDERS,
// separated by ":") is never used, not even by root, who may write there.
// The documents folder is only named here, not created; saving creates it
// when it first writes. Returned without a trailing separator, as given.
QString saveFolderFor(const QString& programFolder);

// True when `folder` is a folder now.
bool folderExists(const QString& folder, FileCalls& calls = FileCalls::system());

// Makes `folder` and the folders above it that are missing; false, with
// errno, when one cannot be made.
bool makeFolders(FileCalls& calls, const QString& folder);
