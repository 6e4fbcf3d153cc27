/*
 * Turns widgets into pictures and compares them pixel by pixel. A grab paints the widget afresh,
 * while shownOnScreen runs the pending events and then reads the window's backing store, so the
 * window must already have one. Both whole pictures end up as RGB32, so samePicture compares like
 * with like.
 */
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

::testing::AssertionResult samePicture(const QImage& actual, const QImage& expected) {
    // Sizes first: the loops below run over the expected size and would read outside a smaller
    // actual picture.
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure()
               << actual.width() << " x " << actual.height() << " pixels instead of "
               << expected.width() << " x " << expected.height();
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return ::testing::AssertionFailure()
                       << "first difference at " << x << "," << y << ": " << std::hex
                       << actual.pixel(x, y) << " instead of " << expected.pixel(x, y);
    return ::testing::AssertionSuccess();
}
