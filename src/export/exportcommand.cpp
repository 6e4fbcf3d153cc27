#include "export/planexport.h"
#include "export/rules/exportformat.h"
#include "layout/messages.h"
#include "toolkit/prompter.h"
#include "window/form1.h"

namespace {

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

// The save dialog opens in the save folder with the room's name as a PDF;
// the extension chosen picks the format. A failure keeps any old file and
// says why.
void Form1::exportPlanCommand() {
    const std::optional<QString> chosen = prompter().saveFile(
        apppath + proposedName(Text7->text()) + QStringLiteral(".pdf"), exportFileFilters());
    if (!chosen) return;
    const std::optional<ExportFormat> format = exportFormatOf(*chosen);
    if (!format) {
        prompter().messageBox(exportTypeUnknownMessage(*chosen), MessageButtons::Ok);
        return;
    }
    if (const auto failure = exportPlan(*this, *chosen, *format, 1, fileCalls()))
        prompter().messageBox(exportFailedMessage(*chosen, *failure), MessageButtons::Ok);
}
