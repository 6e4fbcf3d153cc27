#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>

#include "window/undohistory.h"

namespace {

const QList<QKeySequence>& undoKeys() {
    static const QList<QKeySequence> keys{QKeySequence(Qt::CTRL | Qt::Key_Z)};
    return keys;
}

const QList<QKeySequence>& redoKeys() {
    static const QList<QKeySequence> keys{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                          QKeySequence(Qt::CTRL | Qt::Key_Y)};
    return keys;
}

bool isHistoryKey(const QKeyEvent& event) {
    const QKeySequence pressed(event.keyCombination());
    return undoKeys().contains(pressed) || redoKeys().contains(pressed);
}

}  // namespace

void UndoHistory::watch(QWidget& window) {
    auto* undoShortcut = new QShortcut(&window);
    undoShortcut->setKeys(undoKeys());
    connect(undoShortcut, &QShortcut::activated, this, &UndoHistory::undo);
    auto* redoShortcut = new QShortcut(&window);
    redoShortcut->setKeys(redoKeys());
    connect(redoShortcut, &QShortcut::activated, this, &UndoHistory::redo);

    for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
        field->installEventFilter(this);
        // textEdited comes before textChanged, and so before the field's
        // change handler; the step is taken once that handler has run, by
        // this connection, made after the handlers'.
        connect(field, &QLineEdit::textEdited, this, [this, field] { editedField_ = field; });
        connect(field, &QLineEdit::textChanged, this, [this, field] {
            if (editedField_ != field) return;
            editedField_ = nullptr;
            recordTyping(field);
        });
    }
    // Typing ends when the focus leaves the field.
    connect(qApp, &QApplication::focusChanged, this, [this] { ++typingSession_; });
}

// A line edit claims Ctrl+Z and its redo keys for its own text undo. Refused
// here, they reach the window's shortcuts: the layout's history replaces the
// field's.
bool UndoHistory::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        isHistoryKey(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
