#pragma once

#include <QMainWindow>
#include <optional>

#include "toolkit/colour.h"

class ClientArea;

enum class WindowStateValue { Normal, Minimized, Maximized };

// A main window whose client area (below the menu bar) is a ClientArea, with
// its sizes in twips. The outer size is the frame's, border and title bar
// included: the window's own size plus the frame the window manager draws
// around it, which it reports only once it has framed the shown window.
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
    // even while it is maximized or minimized: its normal size with the
    // frame it had then (a maximized window's frame is often thinner).
    double normalOuterWidth() const;
    double normalOuterHeight() const;
    // Refused (false) while minimized or maximized, or for a size that is not
    // finite and positive. A size larger than the screens together is cut
    // to theirs, as a window never grows past what can be shown. Asked
    // before the window manager has framed the window, the size is taken
    // for the frameless window and corrected once, when the frame shows.
    bool setOuterSize(double width, double height);

    WindowStateValue stateValue() const;

signals:
    // After the client area changed size, and once when the window is first shown.
    void resized();
    // The user or the program asks to close; set *cancel to keep the window open.
    void closing(bool* cancel);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    int menuBarHeight() const;
    QSize frameExtra() const;
    bool isNormalState() const;
    // Sizes the window (without its frame) for this outer size in pixels.
    void resizeForOuter(QSize outer, QSize extra);
    // Keeps the normal state's size and frame, and applies an outer size
    // asked for before the frame was known, once it is.
    void followGeometry();

    ClientArea* clientArea_;
    // Asked for while the frame was not known yet; pixels.
    std::optional<QSize> outerAwaitingFrame_;
    QSize normalSize_;
    QSize normalFrameExtra_;
};
