#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The questions the program asks the user. The real dialogs are QtPrompter's;
// tests answer through a scripted prompter of their own.

// Message-box answers, as the program codes them.
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerCancel = 2;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

enum class MessageButtons { Ok, YesNo, YesNoCancel };

class Prompter {
public:
    virtual ~Prompter() = default;

    // A message box with no icon, its first button the default. An empty
    // title shows the program's name. Line breaks in `text` are CR LF.
    virtual int messageBox(const QString& text, MessageButtons buttons,
                           const QString& title = QString()) = 0;

    // An input box; gives "" when cancelled.
    virtual QString inputBox(const QString& prompt, const QString& defaultText,
                             const QString& title = QString()) = 0;

    // A file-open dialog preset with `fileName`: a folder followed by a
    // pattern such as "*.txt" opens that folder showing only what matches.
    // Gives the chosen file's full path, or nothing when cancelled.
    virtual std::optional<QString> openFile(const QString& fileName) = 0;

    // A file-save dialog opened on `fileName` (a folder and a proposed name),
    // offering the file types `filters` lists ("PDF (*.pdf)", ...), the first
    // chosen; a name typed without an extension gets the chosen type's.
    // Gives the chosen file's full path, or nothing when cancelled.
    virtual std::optional<QString> saveFile(const QString& fileName,
                                            const QStringList& filters) = 0;
};
