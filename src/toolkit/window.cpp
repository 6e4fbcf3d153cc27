#include "toolkit/window.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <cmath>

#include "toolkit/clientarea.h"
#include "toolkit/twips.h"

Window::Window(QWidget* parent) : QMainWindow(parent), clientArea_(new ClientArea(this)) {
    setCentralWidget(clientArea_);
    connect(clientArea_, &ClientArea::resized, this, &Window::resized);
}

double Window::clientWidth() const {
    return clientArea_->widthTwips();
}
double Window::clientHeight() const {
    return clientArea_->heightTwips();
}

int Window::menuBarHeight() const {
    const QMenuBar* bar = menuBar();
    if (bar->isNativeMenuBar()) return 0;
    return bar->heightForWidth(clientArea_->width()) > 0 ? bar->heightForWidth(clientArea_->width())
                                                         : bar->sizeHint().height();
}

void Window::setClientSize(double width, double height) {
    resize(twipsToPixels(width), twipsToPixels(height) + menuBarHeight());
    // Lay the window out now, so the client area has its size before the
    // window is first shown.
    if (layout()) layout()->activate();
}

QSize Window::frameExtra() const {
    return frameGeometry().size() - geometry().size();
}

bool Window::isNormalState() const {
    return stateValue() == WindowStateValue::Normal;
}

double Window::outerWidth() const {
    return pixelsToTwips(frameGeometry().width());
}
double Window::outerHeight() const {
    return pixelsToTwips(frameGeometry().height());
}

// While maximized or minimized, the window manager's frame is not the one
// the window will have back in its normal state, so both are kept from then.
double Window::normalOuterWidth() const {
    if (isNormalState() || !normalSize_.isValid()) return outerWidth();
    return pixelsToTwips(normalSize_.width() + normalFrameExtra_.width());
}
double Window::normalOuterHeight() const {
    if (isNormalState() || !normalSize_.isValid()) return outerHeight();
    return pixelsToTwips(normalSize_.height() + normalFrameExtra_.height());
}

bool Window::setOuterSize(double width, double height) {
    if (!isNormalState()) return false;
    if (!std::isfinite(width) || !std::isfinite(height) || width <= 0 || height <= 0) return false;
    const QSize outer(twipsToPixels(width), twipsToPixels(height));
    const QSize extra = frameExtra();
    // A window manager frames the window only once it is shown; until then
    // the frame counts as none, and the size is put right when it shows.
    if (!isVisible() || extra.isNull())
        outerAwaitingFrame_ = outer;
    else
        outerAwaitingFrame_.reset();
    resizeForOuter(outer, extra);
    return true;
}

void Window::resizeForOuter(QSize outer, QSize extra) {
    QSize inner(std::max(1, outer.width() - extra.width()),
                std::max(1, outer.height() - extra.height()));
    if (const QScreen* screen = this->screen())
        inner = inner.boundedTo(screen->availableVirtualSize() - extra);
    resize(inner);
}

void Window::followGeometry() {
    if (!isVisible()) return;
    if (!isNormalState()) {
        // Maximized or minimized before the frame showed: the size waits
        // no more, as a load then applies none either.
        outerAwaitingFrame_.reset();
        return;
    }
    const QSize extra = frameExtra();
    if (outerAwaitingFrame_ && !extra.isNull()) {
        const QSize outer = *outerAwaitingFrame_;
        outerAwaitingFrame_.reset();
        resizeForOuter(outer, extra);
    }
    normalSize_ = size();
    normalFrameExtra_ = extra;
}

bool Window::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            followGeometry();
            break;
        default:
            break;
    }
    return handled;
}

WindowStateValue Window::stateValue() const {
    if (windowState() & Qt::WindowMinimized) return WindowStateValue::Minimized;
    if (windowState() & Qt::WindowMaximized) return WindowStateValue::Maximized;
    return WindowStateValue::Normal;
}

void Window::closeEvent(QCloseEvent* event) {
    bool cancel = false;
    emit closing(&cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}
