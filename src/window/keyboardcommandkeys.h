#pragma once

#include <QObject>
#include <optional>

#include "window/keyboardcommand.h"

class Form1;
class QKeyEvent;

// The keys that arrange the layout without a mouse, typed in the data panel:
// in an object's name, width or height field (or its check box, where the
// focus waits while the object is hidden), Alt with an arrow moves the object
// (Shift: ten steps), Alt+R rotates it, Alt+E switches box and ellipse and
// Alt+V shows or hides it; in the room's name, width or depth field Alt with
// an arrow moves the room's corner. These keys type nothing; every other key
// reaches the field as before.
class KeyboardCommandKeys : public QObject {
    Q_OBJECT
public:
    explicit KeyboardCommandKeys(Form1& form);

    // Watches the fields and check boxes of the data panel.
    void watchDataPanel();
    // The command a key pressed in `control` stands for, if any.
    std::optional<KeyboardCommand> commandFor(const QObject* control, const QKeyEvent& key) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The object whose field or check box `control` is; -1 for none.
    int objectOf(const QObject* control) const;
    bool isRoomField(const QObject* control) const;

    Form1& form_;
};
