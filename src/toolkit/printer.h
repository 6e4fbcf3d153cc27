#pragma once

#include <QString>

class QWidget;

struct PrintOutcome {
    bool printed = false;
    QString problem;  // for the user, when nothing was printed
};

// Prints what a widget shows, on one page: at its true size (15 twips, 1/96
// inch, a logical pixel) when that fits the printable area, otherwise scaled
// down to fit, keeping its aspect. The widget is rendered for the printer's
// resolution, so lines and text stay sharp.
class Printer {
public:
    virtual ~Printer() = default;
    virtual PrintOutcome print(QWidget& area) = 0;
};
