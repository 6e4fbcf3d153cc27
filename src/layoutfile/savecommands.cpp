#include "layoutfile/savemessages.h"
#include "toolkit/prompter.h"
#include "window/form1.h"

namespace {

const QString kPrintModeQuestion = QStringLiteral(
    "Printmodeが実行されました。\r\n設定等が変わったまま保存される可能性があります。\r\n"
    "保存しますか？");
const QString kPrintModeCloseNote = QStringLiteral(
    "\r\n※Printmodeが実行されました。\r\n設定等が変わったまま保存される可能性があります。");

// A separator would put the file in another folder; NUL would cut the name
// short. Both are refused rather than written somewhere unexpected.
bool isFileNameSafe(const QString& roomName) {
    return !roomName.contains(QLatin1Char('/')) && !roomName.contains(QLatin1Char('\\')) &&
           !roomName.contains(QChar(0));
}

}  // namespace

bool Form1::saveRoomFile() {
    const QString roomName = Text7->text();
    if (!isFileNameSafe(roomName)) {
        prompter().messageBox(roomNameRefusedMessage(roomName), MessageButtons::Ok);
        return false;
    }
    return savefile(apppath + roomName + QStringLiteral(".txt"));
}

void Form1::M_save_Click() {
    if (printmodeused &&
        prompter().messageBox(kPrintModeQuestion, MessageButtons::YesNo) != kAnswerYes) {
        return;
    }
    const bool wasChanged = changed;
    changed = false;
    // A save that failed leaves the layout marked as it was.
    if (!saveRoomFile()) changed = wasChanged;
}

void Form1::Form_Unload(bool& Cancel) {
    if (!changed) return;
    const QString extra = printmodeused ? kPrintModeCloseNote : QString();
    const int answer = prompter().messageBox(
        QLatin1Char('[') + Text7->text() + QStringLiteral("] 保存して終了しますか？") + extra,
        MessageButtons::YesNoCancel);
    if (answer == kAnswerNo) return;
    // Yes closes only once the layout is saved; Cancel, or a dialog closed
    // without an answer, keeps the window open.
    if (answer != kAnswerYes || !saveRoomFile()) Cancel = true;
}
