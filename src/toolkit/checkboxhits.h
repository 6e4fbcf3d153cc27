#pragma once

#include <QObject>
#include <QPointer>

class CheckBox;
class QWidget;

// Gives each primary-button press, move and release over a parent's check
// boxes to the box drawn over the device pixel the pointer is on.
//
// Qt 6.4 picks the widget under the pointer, and gives it the pointer's
// position, rounded to whole logical pixels. On a screen scaled by 150 % or
// 200 % a device pixel lies at a fraction of a logical pixel, and rounding
// moves it up to half a logical pixel on: a box's rightmost and lowest device
// pixels would go to what lies beyond it (the parent, or the next row's box in
// front of its last row), and the pixels just before it to the box. One of
// these watches a parent and each of its boxes.
class CheckBoxHits : public QObject {
    Q_OBJECT
public:
    // Has `box` and its parent watched (by the parent's one CheckBoxHits).
    static void watch(CheckBox* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CheckBoxHits(QWidget* parent);
    QWidget* parentWidget() const;

    // The box a press went to, until the release.
    QPointer<CheckBox> pressed_;
};
