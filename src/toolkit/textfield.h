#pragma once

#include <QLineEdit>

#include "toolkit/colour.h"
#include "toolkit/twipsgeometry.h"

// The text as a single line: each CR LF, CR or LF becomes one space.
QString singleLine(const QString& text);

// A single-line text field. Setting a different text from code emits
// `changed` exactly as typing does; setting the text it already holds emits
// nothing. It never holds a line break: each CR, LF or CR LF that is typed,
// pasted or set from code becomes one space before the text is taken, so
// `changed` comes with the text the field shows. Taking the focus selects
// nothing by itself: the program decides. When a click brings the focus,
// `gotFocus` comes after the field has handled that press, so a selection
// made then is not undone by the press placing the caret.
class TextField : public QLineEdit {
    Q_OBJECT
public:
    explicit TextField(QWidget* parent);

    TwipsGeometry& twips() { return twips_; }
    const TwipsGeometry& twips() const { return twips_; }

    // As QLineEdit's, but a text set from code shows from its start (a long
    // room name shows its first letters), where QLineEdit shows its end.
    void setText(const QString& text);

    ColourValue backgroundColour() const { return background_; }
    void setBackgroundColour(ColourValue colour);

    // Moves the keyboard focus here; false when the field cannot take it
    // (it, its container or the window is hidden or disabled).
    bool takeFocus();

signals:
    void changed();
    void gotFocus();
    // keyCode is the program's key code, shift the 1/2/4 shift state.
    void keyDown(int keyCode, int shift);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Lays the text out without shaping where that draws it the same, as
    // for the numbers a field mostly holds: a 65,535-digit text takes a
    // third of the time.
    void shapeOnlyWhereItShows(const QString& text);

    QString shapingChosenFor_;
    QFont shapingChosenWith_;
    TwipsGeometry twips_{*this};
    ColourValue background_ = kWindowColour;
    bool gotFocusAfterPress_ = false;
};
