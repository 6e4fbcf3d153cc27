#pragma once

class QWidget;

// Keeps a control's position and size exactly in twips and places its widget
// at the rounded pixel geometry, so reading a value back gives what was set
// (a panel moved to left 770.4 reports 770.4, not 765 or 780).
// A setter refuses a value the control cannot take (not finite, or a
// negative size) and reports that by returning false, changing nothing.
class TwipsGeometry {
public:
    explicit TwipsGeometry(QWidget& widget) : widget_(widget) {}
    TwipsGeometry(const TwipsGeometry&) = delete;
    TwipsGeometry& operator=(const TwipsGeometry&) = delete;

    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }

    bool setLeft(double left) { return setGeometry(left, top_, width_, height_); }
    bool setTop(double top) { return setGeometry(left_, top, width_, height_); }
    bool setWidth(double width) { return setGeometry(left_, top_, width, height_); }
    bool setHeight(double height) { return setGeometry(left_, top_, width_, height); }
    bool move(double left, double top) { return setGeometry(left, top, width_, height_); }
    bool setGeometry(double left, double top, double width, double height);

private:
    QWidget& widget_;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};
