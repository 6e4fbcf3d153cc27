#pragma once

#include <QCheckBox>

#include "toolkit/twipsgeometry.h"

// A check box holding 0 (unchecked), 1 (checked) or 2 (greyed). Any change of
// value, by code or by a click, emits QCheckBox::stateChanged; a click moves
// between 0 and 1 only (a greyed box becomes checked). It has no caption: the
// box itself fills the control's whole area, drawn and clickable, whatever
// size the style would give its indicator; at any scale, a click on any
// device pixel it is drawn over is its own (CheckBoxHits).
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
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    TwipsGeometry twips_{*this};
};
