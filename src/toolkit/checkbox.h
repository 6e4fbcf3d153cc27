#pragma once

#include <QCheckBox>

#include "toolkit/twipsgeometry.h"

// A check box holding 0 (unchecked), 1 (checked) or 2 (greyed). Any change of
// value, by code or by a click, emits QCheckBox::stateChanged; a click moves
// between 0 and 1 only (a greyed box becomes checked).
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent);

    TwipsGeometry& twips() { return twips_; }
    const TwipsGeometry& twips() const { return twips_; }

    int value() const;
    // Refuses anything but 0, 1 and 2, returning false.
    bool setValue(int value);

protected:
    void nextCheckState() override;

private:
    TwipsGeometry twips_{*this};
};
