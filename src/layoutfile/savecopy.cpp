#include <QCoreApplication>
#include <QFileInfo>

#include "layout/messages.h"
#include "layoutfile/cp932.h"
#include "layoutfile/durablewrite.h"
#include "layoutfile/layoutlimits.h"
#include "layoutfile/layoutlines.h"
#include "layoutfile/storability.h"
#include "toolkit/prompter.h"
#include "window/form1.h"

namespace {

QString layoutFileFilter() {
    return QCoreApplication::translate("FileDialog", "Layouts (*.txt)");
}

// The room's name as a file name in the dialog: a separator or NUL would
// send the dialog to another folder.
QString proposedName(const QString& roomName) {
    QString name = roomName;
    for (QChar& c : name) {
        if (c == u'/' || c == u'\\' || c == QChar(0)) c = u'_';
    }
    return name;
}

}  // namespace

// The same bytes as Save as writes, to a file anywhere, through the same
// durable replace; the layout stays as it was, modified or not, and the
// file in the save folder is still the one Save as writes.
void Form1::saveCopyCommand() {
    const QString folder = lastLoadedFile.isEmpty()
                               ? apppath
                               : QFileInfo(lastLoadedFile).absolutePath() + QLatin1Char('/');
    const std::optional<QString> chosen = prompter().saveFile(
        folder + proposedName(Text7->text()) + QStringLiteral(".txt"), {layoutFileFilter()});
    if (!chosen) return;

    // Save as's questions. The room name is only a text in a copy, not the
    // file's name, so it is asked about with the others.
    if (printmodeused &&
        prompter().messageBox(printModeSaveQuestion(), MessageButtons::YesNo) != kAnswerYes)
        return;
    QStringList fields = unstorableTexts();
    if (const QString characters = unstorableCharacters(Text7->text()); !characters.isEmpty())
        fields.prepend(roomNameFileField() + QStringLiteral("：") + characters);
    if (!fields.isEmpty() &&
        prompter().messageBox(unstorableTextsQuestion(fields), MessageButtons::YesNo) != kAnswerYes)
        return;

    std::optional<SaveFailure> failure;
    const auto bytes = toCp932(layoutLines(*this, normalOuterWidth(), normalOuterHeight()));
    if (!bytes)
        failure = SaveFailure{SaveFailure::Kind::NoConverter};
    else if (bytes->size() > kLargestLayoutFile)
        failure = SaveFailure{SaveFailure::Kind::TooLarge};
    else
        failure = replaceFileDurably(*chosen, *bytes, fileCalls());
    if (failure) prompter().messageBox(copyFailedMessage(*chosen, *failure), MessageButtons::Ok);
}
