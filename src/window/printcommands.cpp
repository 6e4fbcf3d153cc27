#include "toolkit/printer.h"
#include "toolkit/prompter.h"
#include "window/form1.h"

// Print mode strips the colours for printing: white window, white panels with
// their borders and captions, no data panel. The objects' colours of record
// (their name fields') stay, so the file still saves them; only New or Load
// brings the colours back on screen.
void Form1::m_printmode_Click() {
    const QString status =
        changed ? QStringLiteral("変更されています（保存する必要があるかもしれません）。")
                : QStringLiteral("変更されていません（保存する必要はありません）。");
    const QString question =
        QStringLiteral(
            "印刷用に色抜きをします。\r\n"
            "設定そのものを変更してしまうので、これ以降は保存をしないことを推奨します。\r\n"
            "また、現在保存されていない場合は、一度キャンセルし、ファイルを保存してください。\r\n"
            "ちなみにこのファイルは") +
        status + QStringLiteral("\r\n色抜きを実行しますか？");
    if (prompter().messageBox(question, MessageButtons::YesNoCancel, QStringLiteral("注意！")) !=
        kAnswerYes)
        return;

    // The marks are set directly: their handlers would mark the layout changed.
    m_datavis->setCheckMark(false);
    m_capt->setCheckMark(true);
    Frame1->setVisible(false);
    // Erases the grid too; Grid keeps its mark, so the next resize draws it again.
    clientArea().setBackgroundColour(kWhiteColour);
    for (int i = 0; i < kObjectCount; ++i) {
        Picture1[i]->setBackgroundColour(kWhiteColour);
        Picture1[i]->setFillColour(kWhiteColour);
        ObjRefresh(i);
    }
    printmodeused = true;
}

// Prints what the plan shows, the data panel included when it is shown, on the
// default printer; only No stops it. When nothing could be printed, the user
// is told why.
void Form1::m_printout_Click() {
    if (prompter().messageBox(
            QStringLiteral(
                "印刷しますか？（印刷の設定はコントロールパネルで行っておいてください）"),
            MessageButtons::YesNo) == kAnswerNo)
        return;
    const PrintOutcome outcome = printer().print(clientArea());
    if (outcome.printed) return;
    prompter().messageBox(
        outcome.problem.isEmpty() ? QStringLiteral("印刷できませんでした。") : outcome.problem,
        MessageButtons::Ok);
}
