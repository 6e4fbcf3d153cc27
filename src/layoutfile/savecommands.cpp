#include "layout/rules/messages.h"
#include "layoutfile/linkwalk.h"
#include "layoutfile/rules/storability.h"
#include "layoutfile/savefolder.h"
#include "toolkit/pathbytes.h"
#include "toolkit/prompter.h"
#include "window/form1.h"

namespace {

// A separator would put the file in another folder; NUL would cut the name
// short. Both are refused rather than written somewhere unexpected.
bool isFileNameSafe(const QString& roomName) {
    return !roomName.contains(QLatin1Char('/')) && !roomName.contains(QLatin1Char('\\')) &&
           !roomName.contains(QChar(0));
}

}  // namespace

QStringList Form1::unstorableTexts() const {
    QStringList fields;
    const auto check = [&fields](const QString& label, const QString& text) {
        const QString characters = unstorableCharacters(text);
        if (!characters.isEmpty()) fields.append(label + QStringLiteral("：") + characters);
    };
    check(roomWidthField(), Text4->text());
    check(roomHeightField(), Text5->text());
    for (int i = 0; i < kObjectCount; ++i) {
        check(objectNameField(i), Text1[i]->text());
        check(objectWidthField(i), Text2[i]->text());
        check(objectHeightField(i), Text3[i]->text());
    }
    check(pictureFileField(), picpath);
    return fields;
}

bool Form1::saveRoomFile() {
    const QString roomName = Text7->text();
    if (!isFileNameSafe(roomName)) {
        prompter().messageBox(roomNameRefusedMessage(roomName), MessageButtons::Ok);
        return false;
    }
    // The name is the file's name too: one that reads back as another name
    // would send the next save to another file.
    if (const QString characters = unstorableCharacters(roomName); !characters.isEmpty()) {
        prompter().messageBox(roomNameUnstorableMessage(roomName, characters), MessageButtons::Ok);
        return false;
    }
    if (const QStringList fields = unstorableTexts();
        !fields.isEmpty() && prompter().messageBox(unstorableTextsQuestion(fields),
                                                   MessageButtons::YesNo) != kAnswerYes) {
        return false;
    }
    const QString fileName = apppath + roomName + QStringLiteral(".txt");
    // Refused before a missing save folder is made where the link leads.
    if (const auto refused = foreignLinkOnTheWay(pathBytes(fileName))) {
        prompter().messageBox(saveFailedMessage(fileName, apppath, *refused), MessageButtons::Ok);
        return false;
    }
    if (!folderExists(apppath, fileCalls())) {
        if (apppath == apppathFound_) {
            prompter().messageBox(saveFolderGoneMessage(apppath), MessageButtons::Ok);
            return false;
        }
        if (!makeFolders(fileCalls(), apppath)) {
            const int error = errno;
            prompter().messageBox(saveFolderFailedMessage(apppath, error), MessageButtons::Ok);
            return false;
        }
    }
    if (const auto failure = savefile(fileName)) {
        prompter().messageBox(saveFailedMessage(fileName, apppath, *failure), MessageButtons::Ok);
        return false;
    }
    layoutFile_ = fileName;
    history.markSaved();
    return true;
}

void Form1::M_save_Click() {
    if (printmodeused &&
        prompter().messageBox(printModeSaveQuestion(), MessageButtons::YesNo) != kAnswerYes) {
        return;
    }
    const bool wasChanged = changed;
    changed = false;
    // A save that failed leaves the layout marked as it was.
    if (!saveRoomFile()) changed = wasChanged;
}

void Form1::Form_Unload(bool& Cancel) {
    if (!changed) return;
    const int answer = prompter().messageBox(closeQuestion(Text7->text(), printmodeused),
                                             MessageButtons::YesNoCancel);
    if (answer == kAnswerNo) return;
    // Yes closes only once the layout is saved; Cancel, or a dialog closed
    // without an answer, keeps the window open.
    if (answer != kAnswerYes || !saveRoomFile()) Cancel = true;
}
