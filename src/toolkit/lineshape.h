#pragma once

#include <QObject>

// A straight line drawn on the window's client area, 3 pixels wide, above the
// window's own drawing and below every control. Its end points are twips in
// window coordinates. Any change emits `changed` so the area repaints.
class LineShape : public QObject {
    Q_OBJECT
public:
    static constexpr int kWidthPixels = 3;

    explicit LineShape(QObject* parent) : QObject(parent) {}

    double x1() const { return x1_; }
    double y1() const { return y1_; }
    double x2() const { return x2_; }
    double y2() const { return y2_; }
    bool isVisible() const { return visible_; }

    void setX1(double v) { set(x1_, v); }
    void setY1(double v) { set(y1_, v); }
    void setX2(double v) { set(x2_, v); }
    void setY2(double v) { set(y2_, v); }
    void setVisible(bool visible);

signals:
    void changed();

private:
    void set(double& field, double value);

    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    bool visible_ = true;
};
