#pragma once

#include <QAccessibleWidget>

class Form1;

// What a screen reader sees of an object's panel: its name (kept by the
// program's accessible names), whether it is shown (its state), and the
// actions a mouse user has on it: rotate, switch between box and ellipse,
// show or hide. Each action runs the keyboard command of the same name.
class PanelAccessible : public QAccessibleWidget {
public:
    PanelAccessible(QWidget* panel, Form1& form, int index);

    QStringList actionNames() const override;
    QString localizedActionName(const QString& actionName) const override;
    QString localizedActionDescription(const QString& actionName) const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    static const QString kRotate;
    static const QString kToggleShape;
    static const QString kToggleVisibility;

private:
    Form1& form_;
    int index_;
};

// Makes Qt build a PanelAccessible for every object panel of a Form1. Once
// per program; later calls do nothing.
void installPanelAccessibility();
