#include <QCoreApplication>
#include <QFileInfo>

#include "layout/rules/messages.h"
#include "layoutfile/rules/proposedname.h"
#include "layoutfile/rules/storability.h"
#include "toolkit/prompter.h"
#include "window/form1.h"

namespace {

QString layoutFileFilter() {
    return QCoreApplication::translate("FileDialog", "Layouts (*.txt)");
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
        folder + proposedFileName(Text7->text()) + QStringLiteral(".txt"), {layoutFileFilter()});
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

    if (const auto failure = writeLayoutFile(*chosen))
        prompter().messageBox(copyFailedMessage(*chosen, *failure), MessageButtons::Ok);
}
