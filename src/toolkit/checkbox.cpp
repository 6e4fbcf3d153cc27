/*
 * Translates between Qt's three check states and the values 0, 1 and 2, with clicks going through
 * the same setValue() as code.
 */
#include "toolkit/checkbox.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "toolkit/checkboxhits.h"

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {
    setTristate(true);
    // Needs the parent already set: watch() does nothing for a box without one.
    CheckBoxHits::watch(this);
}

int CheckBox::value() const {
    switch (checkState()) {
        case Qt::Unchecked:
            return 0;
        case Qt::Checked:
            return 1;
        case Qt::PartiallyChecked:
            return 2;
    }
    return 0;
}

bool CheckBox::setValue(int value) {
    switch (value) {
        case 0:
            setCheckState(Qt::Unchecked);
            return true;
        case 1:
            setCheckState(Qt::Checked);
            return true;
        case 2:
            setCheckState(Qt::PartiallyChecked);
            return true;
        default:
            return false;
    }
}

void CheckBox::nextCheckState() {
    setValue(value() == 1 ? 0 : 1);
}

void CheckBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = rect();
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, option);
}

bool CheckBox::hitButton(const QPoint& pos) const {
    // CheckBoxHits sends (-1, -1) for a pixel outside the box, which fails here, so a release
    // there does not toggle it.
    return rect().contains(pos);
}
