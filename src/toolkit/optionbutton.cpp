/*
 * Ties the focus policy to the selection through `toggled`.
 */
#include "toolkit/optionbutton.h"

OptionButton::OptionButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {
    // A new button starts unselected without a `toggled`, so its policy is set here.
    followSelection(false);
    connect(this, &QRadioButton::toggled, this, &OptionButton::followSelection);
}

void OptionButton::followSelection(bool selected) {
    setFocusPolicy(selected ? Qt::StrongFocus : Qt::ClickFocus);
}
