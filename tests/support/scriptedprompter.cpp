/*
 * Stands in for the user's dialogs: a call records its question, then takes the front of the queue
 * for its kind. With an empty queue it counts the question as unanswered and returns a cancelling
 * answer at once, so a test does not wait on a dialog. A message with only OK is the exception,
 * answered without being counted.
 */
#include "scriptedprompter.h"

int ScriptedPrompter::messageBox(const QString& text, MessageButtons buttons,
                                 const QString& title) {
    // Recorded before an answer is looked for, so `asked` also holds the questions that go
    // unanswered.
    asked.push_back({Question::Message, text, title, buttons, {}, {}});
    // A message with only OK asks nothing: it needs no scripted answer.
    if (buttons == MessageButtons::Ok && messageAnswers.empty()) return kAnswerOk;
    if (messageAnswers.empty()) {
        ++unanswered;
        return kAnswerCancel;
    }
    const int answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
}

QString ScriptedPrompter::inputBox(const QString& prompt, const QString& defaultText,
                                   const QString& title) {
    asked.push_back({Question::Input, prompt, title, MessageButtons::Ok, defaultText, {}});
    if (inputAnswers.empty()) {
        ++unanswered;
        return QString();
    }
    QString answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
}

std::optional<QString> ScriptedPrompter::openFile(const QString& fileName) {
    asked.push_back({Question::OpenFile, fileName, {}, MessageButtons::Ok, {}, {}});
    if (fileAnswers.empty()) {
        ++unanswered;
        return std::nullopt;
    }
    // An entry can itself be empty: that is a scripted cancel, which uses up the entry and is not
    // counted as unanswered. The value is copied out before pop_front destroys it.
    const bool cancelled = !fileAnswers.front().has_value();
    const QString chosen = fileAnswers.front().value_or(QString());
    fileAnswers.pop_front();
    if (cancelled) return std::nullopt;
    return chosen;
}

std::optional<QString> ScriptedPrompter::saveFile(const QString& fileName,
                                                  const QStringList& filters) {
    asked.push_back({Question::SaveFile, fileName, {}, MessageButtons::Ok, {}, filters});
    if (saveFileAnswers.empty()) {
        ++unanswered;
        return std::nullopt;
    }
    // As in openFile, a queued nullopt cancels, while a queued empty string is returned as a
    // chosen name.
    const bool cancelled = !saveFileAnswers.front().has_value();
    const QString chosen = saveFileAnswers.front().value_or(QString());
    saveFileAnswers.pop_front();
    if (cancelled) return std::nullopt;
    return chosen;
}
