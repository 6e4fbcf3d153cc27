#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "layoutfile/rules/savefailure.h"

// Every text the program shows in a message box, an input box or a window
// title, and the names a screen reader gives its controls, in one place so
// that they can be read against one another. Line breaks are CR LF. (What it
// prints on the command line is kept with the code that prints it.)

// The program's name: the window's title and the title of message boxes
// that have none of their own.
inline constexpr char kProgramName[] = "Kovelta";

// Loading.
QString oldFileQuestion();

// A layout that a copy of the program left unsaved when it ended, last
// changed at `time`: whether to put it back in the window.
QString recoveryQuestion(const QString& roomName, const QDateTime& time);

// Saving and closing.
QString printModeSaveQuestion();
QString closeQuestion(const QString& roomName, bool afterPrintMode);
// The file could not be written, or was refused; `saveFolder` is where
// layouts are saved.
QString saveFailedMessage(const QString& fileName, const QString& saveFolder,
                          const SaveFailure& failure);
// The save folder does not exist and could not be made, for `error`.
QString saveFolderFailedMessage(const QString& saveFolder, int error);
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
// The save folder was there at start-up and is gone (moved or renamed).
QString saveFolderGoneMessage(const QString& saveFolder);

// What a screen reader says the controls are, in the user's language (the
// program's translations; English when there is none). `objectTitle` is the
// object's number, with its name once it has one of its own; `object` counts
// from 0.
QString roomNameField();
QString roomWidthName();
QString roomDepthField();
QString factorField();
QString multiplyOption();
QString divideOption();
QString runButton();
QString runButtonDescription();
QString objectTitle(int object, const QString& name, bool named);
QString objectNameFieldName(int object);
QString objectWidthName(const QString& objectTitle);
QString objectDepthName(const QString& objectTitle);
QString objectVisibilityName(const QString& objectTitle);
// Where the object is and what it is, as its panel and its fields describe it.
QString objectPanelName(const QString& objectTitle, bool ellipse, const QString& left,
                        const QString& top, const QString& width, const QString& depth);
QString roomDescription(const QString& name, const QString& left, const QString& top,
                        const QString& width, const QString& depth);
// What a panel's actions do.
QString rotateAction();
QString toggleShapeAction();
QString toggleVisibilityAction();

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

// Exporting the plan and saving a copy of the layout (the keys Ctrl+E and
// Ctrl+Shift+S).
// The chosen file's extension names no format the plan is exported to.
QString exportTypeUnknownMessage(const QString& fileName);
// The plan could not be written to `fileName`.
QString exportFailedMessage(const QString& fileName, const SaveFailure& failure);
// The copy of the layout could not be written to `fileName`.
QString copyFailedMessage(const QString& fileName, const SaveFailure& failure);
// The room name's field, in the question before a copy stores texts the file
// cannot hold (a copy keeps the room name only as a text).
QString roomNameFileField();
