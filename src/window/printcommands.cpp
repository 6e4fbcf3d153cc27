#include "layout/rules/messages.h"
#include "toolkit/printer.h"
#include "toolkit/prompter.h"
#include "window/form1.h"

// Print mode strips the colours for printing: white window, white panels with
// their borders and captions, no data panel. The objects' colours of record
// (their name fields') stay, so the file still saves them. It is one undo
// step: Ctrl+Z brings the colours back on screen, as New and Load do.
void Form1::m_printmode_Click() {
    LayoutStep step(*this);
    if (prompter().messageBox(printModeQuestion(changed), MessageButtons::YesNoCancel,
                              printModeTitle()) != kAnswerYes)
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
    if (prompter().messageBox(printQuestion(), MessageButtons::YesNo) == kAnswerNo) return;
    const PrintOutcome outcome = printer().print(clientArea());
    if (outcome.printed) return;
    prompter().messageBox(outcome.problem.isEmpty() ? printFailedMessage() : outcome.problem,
                          MessageButtons::Ok);
}
