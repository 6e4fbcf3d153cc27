#pragma once

#include <QRadioButton>

#include "toolkit/twipsgeometry.h"

// An option button. The buttons of one container are exclusive and form a
// single Tab stop: only the selected one is reached with Tab, the arrow keys
// move between them.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(const QString& caption, QWidget* parent);

    TwipsGeometry& twips() { return twips_; }

private:
    void followSelection(bool selected);

    TwipsGeometry twips_{*this};
};
