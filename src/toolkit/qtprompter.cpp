#include "toolkit/qtprompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

#include "layout/rules/messages.h"

const QString QtPrompter::kProgramTitle = QString::fromLatin1(kProgramName);

namespace {

// Message texts break lines with CR LF; a label wants plain line feeds.
QString forDisplay(QString text) {
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// While a dialog is open it holds the keyboard; once it closes, the window
// that asked gets it back, with the focus where it was. A window manager
// does this by itself, but without one (or with one that gives the focus
// elsewhere) the keys would reach no window at all: Ctrl+Z after the
// Printmode question did nothing. When the focused field has gone (the data
// panel hidden meanwhile), the window itself takes the keys, so that its
// shortcuts still act.
class KeysBackAfterDialog {
public:
    explicit KeysBackAfterDialog(QWidget* parent)
        : window_(parent ? parent->window() : nullptr), focus_(QApplication::focusWidget()) {}
    ~KeysBackAfterDialog() {
        if (!window_ || !window_->isVisible()) return;
        window_->activateWindow();
        if (focus_ && focus_->window() == window_ && focus_->isVisible() && focus_->isEnabled())
            focus_->setFocus(Qt::ActiveWindowFocusReason);
        else
            window_->setFocus(Qt::ActiveWindowFocusReason);
    }
    KeysBackAfterDialog(const KeysBackAfterDialog&) = delete;
    KeysBackAfterDialog& operator=(const KeysBackAfterDialog&) = delete;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};

}  // namespace

QString QtPrompter::titleOrProgram(const QString& title) const {
    return title.isEmpty() ? kProgramTitle : title;
}

int QtPrompter::messageBox(const QString& text, MessageButtons buttons, const QString& title) {
    const KeysBackAfterDialog keysBack(parent_);
    QMessageBox box(QMessageBox::NoIcon, titleOrProgram(title), forDisplay(text),
                    QMessageBox::NoButton, parent_);
    box.setTextFormat(Qt::PlainText);
    switch (buttons) {
        case MessageButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            box.setDefaultButton(QMessageBox::Ok);
            break;
        case MessageButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            break;
        case MessageButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Yes);
            break;
    }
    // The question holds the keyboard even where no window manager hands it
    // the focus.
    QTimer::singleShot(0, &box, [&box] { box.activateWindow(); });
    switch (box.exec()) {
        case QMessageBox::Yes:
            return kAnswerYes;
        case QMessageBox::No:
            return kAnswerNo;
        case QMessageBox::Ok:
            return kAnswerOk;
        default:
            return kAnswerCancel;
    }
}

QString QtPrompter::inputBox(const QString& prompt, const QString& defaultText,
                             const QString& title) {
    const KeysBackAfterDialog keysBack(parent_);
    bool ok = false;
    const QString answer = QInputDialog::getText(parent_, titleOrProgram(title), forDisplay(prompt),
                                                 QLineEdit::Normal, defaultText, &ok);
    return ok ? answer : QString();
}

std::optional<QString> QtPrompter::openFile(const QString& fileName) {
    const QFileInfo preset(fileName);
    QString folder = fileName;
    QString filter;
    if (preset.fileName().contains(QLatin1Char('*')) || preset.fileName().contains('?')) {
        folder = preset.path();
        // "*.*" means every file, as it does on the system the layouts come from.
        const QString pattern =
            preset.fileName() == QLatin1String("*.*") ? QStringLiteral("*") : preset.fileName();
        filter = pattern + QStringLiteral(";;") + QObject::tr("All files (*)");
    }
    const KeysBackAfterDialog keysBack(parent_);
    const QString chosen = QFileDialog::getOpenFileName(parent_, QString(), folder, filter);
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
}

namespace {

// The extension a filter such as "PDF (*.pdf)" stands for: "pdf".
QString suffixOf(const QString& filter) {
    const qsizetype star = filter.indexOf(QLatin1String("*."));
    if (star < 0) return QString();
    static const QRegularExpression endOfSuffix(QStringLiteral("[ )]"));
    const qsizetype end = filter.indexOf(endOfSuffix, star);
    return filter.mid(star + 2, end < 0 ? -1 : end - star - 2);
}

}  // namespace

std::optional<QString> QtPrompter::saveFile(const QString& fileName, const QStringList& filters) {
    QFileDialog dialog(parent_, QString(), fileName);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.selectFile(fileName);
    if (!filters.isEmpty()) dialog.setDefaultSuffix(suffixOf(filters.first()));
    // A name typed without an extension takes the type the user picked.
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.first();
}
