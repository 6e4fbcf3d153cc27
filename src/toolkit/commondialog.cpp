/*
 * Keeps one file name, replaced only when the prompter returns a choice.
 */
#include "toolkit/commondialog.h"

#include "toolkit/prompter.h"

void CommonDialog::showOpen() {
    if (const auto chosen = prompter_.openFile(fileName_)) fileName_ = *chosen;
}

std::optional<QString> CommonDialog::openFrom(const QString& preset) {
    setFileName(preset);
    showOpen();
    // Choosing the preset file again also gives nothing.
    if (fileName() == preset) return std::nullopt;
    return fileName();
}
