#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

#include "toolkit/prompter.h"

// Answers the program's questions from queues the test fills, and records
// every question asked. A question with no queued answer is counted as
// unanswered and gets Cancel, "" or a cancelled dialog; FormTest fails a
// test that leaves one. A message with only an OK button needs no answer
// (a queued one is still taken, so a script may list it).
class ScriptedPrompter : public Prompter {
public:
    struct Question {
        enum Kind { Message, Input, OpenFile, SaveFile } kind;
        QString text;  // message text, input prompt, or the dialog's preset file name
        QString title;
        MessageButtons buttons = MessageButtons::Ok;
        QString defaultText;
        QStringList filters;  // a save dialog's file types
    };

    std::deque<int> messageAnswers;
    std::deque<QString> inputAnswers;
    std::deque<std::optional<QString>> fileAnswers;
    std::deque<std::optional<QString>> saveFileAnswers;

    std::vector<Question> asked;
    int unanswered = 0;

    int messageBox(const QString& text, MessageButtons buttons, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& defaultText,
                     const QString& title) override;
    std::optional<QString> openFile(const QString& fileName) override;
    std::optional<QString> saveFile(const QString& fileName, const QStringList& filters) override;
};
