#pragma once

#include <QString>

// The room's name as the file name a save dialog proposes: a path separator
// or NUL in it would send the dialog to another folder, so each becomes "_".
QString proposedFileName(const QString& roomName);
