#include "toolkit/textfield.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QValidator>

#include "toolkit/planpalette.h"
#include "toolkit/shiftstate.h"
#include "toolkit/textcontrast.h"
#include "toolkit/unshapedtext.h"

QString singleLine(const QString& text) {
    if (!text.contains(u'\r') && !text.contains(u'\n')) return text;
    QString line = text;
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(u'\r', u' ');
    line.replace(u'\n', u' ');
    return line;
}

namespace {

// QLineEdit shows a line break as a space but keeps it in its text, where it
// would split a line of the layout file. Every edit, a paste or a typed
// character included, passes here before the field takes its text.
class SingleLineValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override {
        if (!input.contains(u'\r') && !input.contains(u'\n')) return Acceptable;
        // A CR LF becomes one character: the caret keeps its place after it.
        position = static_cast<int>(singleLine(input.left(position)).size());
        input = singleLine(input);
        return Acceptable;
    }
};

}  // namespace

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
    setValidator(new SingleLineValidator(this));
    setMaxLength(65535);
    setFocusPolicy(Qt::StrongFocus);
    // Before anyone else hears of the change: typed or pasted text has been
    // laid out with the old choice, and is laid out again if it changes.
    connect(this, &QLineEdit::textChanged, this, &TextField::shapeOnlyWhereItShows);
    connect(this, &QLineEdit::textChanged, this, &TextField::changed);
}

void TextField::setText(const QString& text) {
    // Made one line first, so that a text that differs from the field's only
    // by its line breaks counts as the same text.
    // The field keeps no more than its length of the line, which takes at
    // most twice as much of the text (a CR LF makes one space).
    const qsizetype used = 2 * qsizetype(maxLength());
    const QString line = singleLine(text.size() > used ? text.left(used) : text);
    shapeOnlyWhereItShows(line.left(maxLength()));
    QLineEdit::setText(line);
    setCursorPosition(0);
}

void TextField::shapeOnlyWhereItShows(const QString& text) {
    // A text set from code has been looked at before it was set.
    if (text == shapingChosenFor_ && font() == shapingChosenWith_) return;
    const bool unshaped = (font().styleStrategy() & QFont::PreferNoShaping) != 0;
    if (drawsAlikeUnshaped(font(), text) != unshaped) {
        QFont changed = font();
        const int others = font().styleStrategy() & ~QFont::PreferNoShaping;
        changed.setStyleStrategy(
            QFont::StyleStrategy(unshaped ? others : (others | QFont::PreferNoShaping)));
        setFont(changed);
    }
    shapingChosenFor_ = text;
    shapingChosenWith_ = font();
}

void TextField::setBackgroundColour(ColourValue colour) {
    // A new palette spreads to the widget and repaints it; a layout loaded
    // over the defaults mostly keeps their colours.
    if (colour == background_) return;
    background_ = colour;
    const QColor base = toQColor(colour);
    QPalette p = palette();
    p.setColor(QPalette::Base, base);
    // A colour of the field's own is set whatever the theme, so its text is
    // too: the plan's dark ink on light colours, white on dark ones, whichever
    // reads better. A theme's text colour would not show on half of them.
    const bool ownColour = !isSystemColour(colour);
    p.setColor(QPalette::Text,
               ownColour ? legibleTextColour(base, toQColor(kButtonTextColour, planPalette()),
                                             QColor(Qt::white))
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
    // The press that gave the focus reaches mousePressEvent next and places
    // the caret there; the program's focus handler runs after it.
    if (event->reason() == Qt::MouseFocusReason &&
        QGuiApplication::mouseButtons() != Qt::NoButton) {
        gotFocusAfterPress_ = true;
        return;
    }
    emit gotFocus();
}

void TextField::focusOutEvent(QFocusEvent* event) {
    gotFocusAfterPress_ = false;
    QLineEdit::focusOutEvent(event);
}

void TextField::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (gotFocusAfterPress_) {
        gotFocusAfterPress_ = false;
        emit gotFocus();
    }
}

void TextField::keyPressEvent(QKeyEvent* event) {
    emit keyDown(keyCode(event->key()), shiftState(event->modifiers()));
    // A character typed with Alt held (with or without Ctrl or Shift) is a
    // command or an access key, never text. AltGr is no Alt: X reports it
    // as the level-three or group switch (GroupSwitchModifier), and what it
    // types is text.
    const Qt::KeyboardModifiers mods = event->modifiers();
    if ((mods & Qt::AltModifier) && !(mods & Qt::GroupSwitchModifier) && !event->text().isEmpty() &&
        event->text().front().isPrint()) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
