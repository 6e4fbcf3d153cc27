#pragma once

#include <QObject>

class Form1;

// The keys of the commands the menu does not carry, anywhere in the window,
// the text fields included: Ctrl+E exports the plan, Ctrl+Shift+S saves a
// copy of the layout. A text field would take Ctrl+E for itself (the end of
// the line, on Linux desktops); here the window's command wins.
class FileKeys : public QObject {
    Q_OBJECT
public:
    explicit FileKeys(Form1& form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
