#pragma once

#include <QString>
#include <optional>

class Prompter;

// The file-open dialog control: preset its file name, show it, read the file
// name afterwards. Cancelling leaves the file name as it was.
class CommonDialog {
public:
    explicit CommonDialog(Prompter& prompter) : prompter_(prompter) {}

    QString fileName() const { return fileName_; }
    void setFileName(const QString& fileName) { fileName_ = fileName; }
    void showOpen();
    // Presets `preset`, shows the dialog and gives the chosen file; nothing
    // when the file name is still the preset afterwards (cancelled).
    std::optional<QString> openFrom(const QString& preset);

private:
    Prompter& prompter_;
    QString fileName_;
};
