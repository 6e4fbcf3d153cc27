#include "layout/rules/messages.h"
#include "toolkit/prompter.h"
#include "window/form1.h"

// Used Picture: turns the background picture off, or lets the user choose one
// from the program's folder. Only choosing one changes the layout.
void Form1::m_pict_Click() {
    LayoutStep step(*this);
    if (m_pict->checkMark()) {
        m_pict->setCheckMark(false);
        clientArea().clearPicture();
        picpath.clear();
        return;
    }
    const std::optional<QString> choice = CD1.openFrom(apppath + QStringLiteral("*.*"));
    if (!choice) return;
    const QString& chosen = *choice;
    if (!clientArea().loadPicture(chosen)) {
        // Any file can be chosen; one that is no picture leaves everything as
        // it was, and the user learns why nothing appeared.
        prompter().messageBox(pictureUnreadableMessage(chosen), MessageButtons::Ok);
        return;
    }
    m_pict->setCheckMark(true);
    picpath = chosen;
    changed = true;
}
