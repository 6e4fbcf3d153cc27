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

double Window::outerWidth() const {
    return pixelsToTwips(frameGeometry().width());
}
double Window::outerHeight() const {
    return pixelsToTwips(frameGeometry().height());
}

double Window::normalOuterWidth() const {
    return pixelsToTwips(normalGeometry().width() + frameExtra().width());
}
double Window::normalOuterHeight() const {
    return pixelsToTwips(normalGeometry().height() + frameExtra().height());
}

bool Window::setOuterSize(double width, double height) {
    if (stateValue() != WindowStateValue::Normal) return false;
    if (!std::isfinite(width) || !std::isfinite(height) || width <= 0 || height <= 0) return false;
    const QSize extra = frameExtra();
    QSize inner(std::max(1, twipsToPixels(width) - extra.width()),
                std::max(1, twipsToPixels(height) - extra.height()));
    if (const QScreen* screen = this->screen())
        inner = inner.boundedTo(screen->availableVirtualSize() - extra);
    resize(inner);
    return true;
}

WindowStateValue Window::stateValue() const {
    if (windowState() & Qt::WindowMinimized) return WindowStateValue::Minimized;
    if (windowState() & Qt::WindowMaximized) return WindowStateValue::Maximized;
    return WindowStateValue::Normal;
}

void Window::setStateValue(WindowStateValue state) {
    Qt::WindowStates states = windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state == WindowStateValue::Minimized) states |= Qt::WindowMinimized;
    if (state == WindowStateValue::Maximized) states |= Qt::WindowMaximized;
    setWindowState(states);
}

void Window::closeEvent(QCloseEvent* event) {
    bool cancel = false;
    emit closing(&cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}
