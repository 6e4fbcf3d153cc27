#pragma once

#include <QMainWindow>

#include "toolkit/colour.h"

class ClientArea;

enum class WindowStateValue { Normal, Minimized, Maximized };

// A main window whose client area (below the menu bar) is a ClientArea, with
// its sizes in twips. The outer size is the frame's, border and title bar
// included.
class Window : public QMainWindow {
    Q_OBJECT
public:
    explicit Window(QWidget* parent = nullptr);

    ClientArea& clientArea() const { return *clientArea_; }
    double clientWidth() const;
    double clientHeight() const;

    // Sizes the window so that its client area has this size (twips).
    void setClientSize(double width, double height);

    double outerWidth() const;
    double outerHeight() const;
    // The outer size the window has, or goes back to, in its normal state,
    // even while it is maximized or minimized. Read it before changing the
    // state: the window system applies a state change later.
    double normalOuterWidth() const;
    double normalOuterHeight() const;
    // Refused (false) while minimized or maximized, or for a size that is not
    // finite and positive. A size larger than the screens together is cut
    // to theirs, as a window never grows past what can be shown.
    bool setOuterSize(double width, double height);
    bool setOuterWidth(double width) { return setOuterSize(width, outerHeight()); }
    bool setOuterHeight(double height) { return setOuterSize(outerWidth(), height); }

    WindowStateValue stateValue() const;
    void setStateValue(WindowStateValue state);

signals:
    // After the client area changed size, and once when the window is first shown.
    void resized();
    // The user or the program asks to close; set *cancel to keep the window open.
    void closing(bool* cancel);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    int menuBarHeight() const;
    QSize frameExtra() const;

    ClientArea* clientArea_;
};
