#include "export/planexport.h"
#include "export/rules/exportformat.h"
#include "layout/rules/messages.h"
#include "layoutfile/rules/proposedname.h"
#include "toolkit/prompter.h"
#include "window/form1.h"

// The save dialog opens in the save folder with the room's name as a PDF;
// the extension chosen picks the format. A failure keeps any old file and
// says why.
void Form1::exportPlanCommand() {
    const std::optional<QString> chosen = prompter().saveFile(
        apppath + proposedFileName(Text7->text()) + QStringLiteral(".pdf"), exportFileFilters());
    if (!chosen) return;
    const std::optional<ExportFormat> format = exportFormatOf(*chosen);
    if (!format) {
        prompter().messageBox(exportTypeUnknownMessage(*chosen), MessageButtons::Ok);
        return;
    }
    if (const auto failure = exportPlan(*this, *chosen, *format, 1, fileCalls()))
        prompter().messageBox(exportFailedMessage(*chosen, *failure), MessageButtons::Ok);
}
