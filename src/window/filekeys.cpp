/*
 * Binds two window shortcuts to the form's export and save-a-copy commands, and filters the events
 * of the line edits so that the shortcuts also work while one of them has the focus.
 */
#include "window/filekeys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>

#include "window/form1.h"

namespace {

const QKeySequence kExportKey(Qt::CTRL | Qt::Key_E);
const QKeySequence kSaveCopyKey(Qt::CTRL | Qt::SHIFT | Qt::Key_S);

}  // namespace

FileKeys::FileKeys(Form1& form) : QObject(&form) {
    auto* exportShortcut = new QShortcut(kExportKey, &form);
    connect(exportShortcut, &QShortcut::activated, &form, &Form1::exportPlanCommand);
    auto* copyShortcut = new QShortcut(kSaveCopyKey, &form);
    connect(copyShortcut, &QShortcut::activated, &form, &Form1::saveCopyCommand);
    // Covers only the line edits that exist now, so the fields must be built first.
    for (QLineEdit* field : form.findChildren<QLineEdit*>()) field->installEventFilter(this);
}

// Refused here, a field's claim on the keys lets them reach the shortcuts.
bool FileKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        if (pressed == kExportKey || pressed == kSaveCopyKey) {
            // Returning true keeps the event from the field, which would accept it and so take the
            // key press from the shortcut.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
