#pragma once

#include <QString>
#include <QStringList>

#include "layoutfile/savefailure.h"

// Every text the program shows in a message box, an input box or a window
// title, and the names a screen reader gives its controls, in one place so
// that they can be read against one another. Line breaks are CR LF. (What it
// prints on the command line is kept with the code that prints it.)

// The program's name: the window's title and the title of message boxes
// that have none of their own.
inline constexpr char kProgramName[] = "Kovelta";

// Loading.
QString oldFileQuestion();

// Saving and closing.
QString printModeSaveQuestion();
QString closeQuestion(const QString& roomName, bool afterPrintMode);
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
// The names of the fields in that question; `object` counts from 0.
QString roomWidthField();
QString roomHeightField();
QString objectNameField(int object);
QString objectWidthField(int object);
QString objectHeightField(int object);
QString pictureFileField();

// What a screen reader says the controls are. `objectTitle` is the object's
// number, with its name once it has one of its own; `object` counts from 0.
QString roomNameField();
QString roomDepthField();
QString factorField();
QString multiplyOption();
QString divideOption();
QString runButton();
QString runButtonDescription();
QString objectTitle(int object, const QString& name, bool named);
QString objectWidthName(const QString& objectTitle);
QString objectDepthName(const QString& objectTitle);
QString objectVisibilityName(const QString& objectTitle);
QString objectPanelName(const QString& objectTitle, const QString& width, const QString& depth);

// Edits and view commands; objects count from 0.
QString sizeCopyQuestion(int from, const QString& fromWidth, const QString& fromHeight, int to,
                         const QString& toWidth, const QString& toHeight);
QString gridSpacingPrompt();
QString pictureUnreadableMessage(const QString& fileName);

// Printing.
QString printModeQuestion(bool changed);
QString printModeTitle();
QString printQuestion();
QString printFailedMessage();
QString noDefaultPrinterMessage();
QString printFolderFailedMessage();
QString pageNotStartedMessage();
QString pageNotFinishedMessage();
QString printerRefusedMessage(const QString& printerName, const QString& reason);

// Loading.
QString partlyReadMessage(const QString& fileName, qint64 bytesRead);
