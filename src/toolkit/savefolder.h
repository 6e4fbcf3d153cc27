#pragma once

#include <QString>

// The folder layouts are saved in and loaded from: the program's own folder
// when this user can write there (a copy in a folder of one's own, a built
// tree), otherwise "Kovelta" in the user's documents folder, since an
// installed program's folder belongs to the system. The documents folder is
// only named here, not created; saving creates it when it first writes.
// Returned without a trailing separator, as given.
QString saveFolderFor(const QString& programFolder);
