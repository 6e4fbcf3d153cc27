#include "toolkit/textfield.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include "toolkit/planpalette.h"
#include "toolkit/shiftstate.h"

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(65535);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QLineEdit::textChanged, this, &TextField::changed);
}

void TextField::setText(const QString& text) {
    QLineEdit::setText(text);
    setCursorPosition(0);
}

void TextField::setBackgroundColour(ColourValue colour) {
    // A new palette spreads to the widget and repaints it; a layout loaded
    // over the defaults mostly keeps their colours.
    if (colour == background_) return;
    background_ = colour;
    QPalette p = palette();
    p.setColor(QPalette::Base, toQColor(colour));
    // A colour of the field's own is a light pastel as often as not, so it
    // keeps the dark text it has in a light theme; a dark theme's white text
    // would not show on it.
    const bool ownColour = !(colour & 0x80000000u);
    p.setColor(QPalette::Text, ownColour ? toQColor(kButtonTextColour, planPalette())
                                         : QApplication::palette(this).color(QPalette::Text));
    setPalette(p);
}

bool TextField::takeFocus() {
    if (!isEnabled() || !isVisible() || !window()->isVisible()) return false;
    setFocus(Qt::OtherFocusReason);
    return true;
}

void TextField::focusInEvent(QFocusEvent* event) {
    // QLineEdit selects its whole text when tabbed into; here only the
    // program's own focus handler selects, and only for the fields that want it.
    const bool byTab =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (byTab) {
        QFocusEvent plain(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&plain);
    } else {
        QLineEdit::focusInEvent(event);
    }
    emit gotFocus();
}

void TextField::keyPressEvent(QKeyEvent* event) {
    emit keyDown(keyCode(event->key()), shiftState(event->modifiers()));
    // Ctrl+Alt with a letter is a command to the program (AltGr characters
    // arrive without these modifiers), never text to insert.
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    if ((event->modifiers() & ctrlAlt) == ctrlAlt && !event->text().isEmpty() &&
        event->text().front().isPrint()) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
