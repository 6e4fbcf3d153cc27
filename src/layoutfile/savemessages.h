#pragma once

#include <QString>
#include <QStringList>

#include "layoutfile/savefailure.h"

// What the user is told when a layout cannot be saved. Line breaks are CR LF.

// The file could not be written, or was refused; `saveFolder` is where
// layouts are saved.
QString saveFailedMessage(const QString& fileName, const QString& saveFolder,
                          const SaveFailure& failure);

// The save folder does not exist and could not be made.
QString saveFolderFailedMessage(const QString& saveFolder);

// The room name, which becomes the file name, holds a character that would
// put the file outside the save folder (a path separator) or cut its name
// short (NUL).
QString roomNameRefusedMessage(const QString& roomName);

// The room name holds characters that would read back from the file as other
// characters, so the next save would go to another file.
QString roomNameUnstorableMessage(const QString& roomName, const QString& characters);

// Other texts hold characters that the file cannot keep; each entry of
// `fields` names a field and the characters. Asks whether to save anyway.
QString unstorableTextsQuestion(const QStringList& fields);
