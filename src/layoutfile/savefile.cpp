#include <QSaveFile>

#include "layoutfile/cp932.h"
#include "layoutfile/layoutlines.h"
#include "layoutfile/savemessages.h"
#include "toolkit/prompter.h"
#include "window/form1.h"

namespace {

// Writes `bytes` as the whole file. QSaveFile writes a new file beside the
// old one and renames it over the old one only once every byte is written,
// so a failure (disk full, folder not writable, a name the file system
// refuses) leaves any earlier file as it was. Gives the reason on failure.
std::optional<QString> writeWholeFile(const QString& fileName, const QByteArray& bytes) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

}  // namespace

bool Form1::savefile(const QString& savefilename) {
    // Line 2 holds the normal-state size, so a maximized or minimized window
    // is restored for the write and put back afterwards. The window system
    // applies a state change later, so the size is taken from what the
    // window keeps for its normal state, before the change.
    const WindowStateValue state = stateValue();
    const double width = normalOuterWidth();
    const double height = normalOuterHeight();
    if (state != WindowStateValue::Normal) setStateValue(WindowStateValue::Normal);

    std::optional<QString> failure;
    if (const auto bytes = toCp932(layoutLines(*this, width, height)))
        failure = writeWholeFile(savefilename, *bytes);
    else
        failure = QStringLiteral("CP932 conversion is not available");

    if (stateValue() != state) setStateValue(state);

    if (failure) {
        // The layout and `changed` stay as they were, so nothing is lost.
        prompter().messageBox(saveFailedMessage(savefilename, apppath, *failure),
                              MessageButtons::Ok);
        return false;
    }
    changed = false;
    return true;
}
