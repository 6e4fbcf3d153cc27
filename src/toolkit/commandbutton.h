#pragma once

#include <QPushButton>

#include "toolkit/twipsgeometry.h"

// A push button that is never the default or cancel button: Enter and Esc in
// a field do not press it. With the focus, Return and Enter press it as Space
// does, once for each press of the key.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(const QString& caption, QWidget* parent);

    TwipsGeometry& twips() { return twips_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TwipsGeometry twips_{*this};
};
