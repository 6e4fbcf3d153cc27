#include "grabbed.h"

#include <qpa/qplatformbackingstore.h>
#include <QBackingStore>
#include <QCoreApplication>
#include <QPixmap>
#include <QWidget>

QImage grabbed(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor grabbedPixel(QWidget& widget, int x, int y) {
    return widget.grab().toImage().pixelColor(x, y);
}

QImage shownOnScreen(QWidget* window) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const QImage store = window->backingStore()->handle()->toImage();
    return store.copy(QRect(QPoint(0, 0), window->size())).convertToFormat(QImage::Format_RGB32);
}
