#pragma once

#include <QPointer>
#include <QWidget>

#include "toolkit/prompter.h"

// The real dialogs: QMessageBox, QInputDialog and QFileDialog.
class QtPrompter : public Prompter {
public:
    static const QString kProgramTitle;

    // Dialogs are modal over `parent` once it is set.
    void setParent(QWidget* parent) { parent_ = parent; }

    int messageBox(const QString& text, MessageButtons buttons, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& defaultText,
                     const QString& title) override;
    std::optional<QString> openFile(const QString& fileName) override;
    std::optional<QString> saveFile(const QString& fileName, const QStringList& filters) override;

private:
    QString titleOrProgram(const QString& title) const;

    QPointer<QWidget> parent_;
};
