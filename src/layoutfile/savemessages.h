#pragma once

#include <QString>

// What the user is told when a layout cannot be saved. Line breaks are CR LF.

// The file could not be written; `reason` is the system's own words.
QString saveFailedMessage(const QString& fileName, const QString& programFolder,
                          const QString& reason);

// The room name, which becomes the file name, holds a character that would
// put the file outside the program folder (a path separator) or cut its name
// short (NUL).
QString roomNameRefusedMessage(const QString& roomName);
