/*
 * Measures drawn boxes in a grabbed image and clicks widgets in two ways. clickThrough looks up
 * the widget under a logical point and clicks it directly. clickDevicePixel hands a press and a
 * release to the window, so that Qt itself picks the receiver.
 */
#include "checkboxprobe.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

QRect drawnBounds(const QImage& image, const QRect& area, const QColor& background) {
    QRect bounds;
    // Keeps the pixel reads within the image. If no pixel differs, the result stays the null
    // rectangle.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (image.pixelColor(x, y) != background) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

::testing::AssertionResult drawnBoxFills(const QImage& image, const QRect& area,
                                         const QColor& background) {
    const QRect bounds = drawnBounds(image, area, background);
    if (bounds == area) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "drawn over [" << bounds.x() << "," << bounds.y() << "," << bounds.width() << ","
           << bounds.height() << "] instead of [" << area.x() << "," << area.y() << ","
           << area.width() << "," << area.height() << "]";
}

QList<QPoint> edgePoints(const QRect& area, int inset) {
    // QRect corners are pixels inside the area: 17 by 17 at the origin with inset 1 gives
    // coordinates 1 and 15.
    const QRect in = area.adjusted(inset, inset, -inset, -inset);
    return {in.topLeft(), in.topRight(), in.bottomLeft(), in.bottomRight()};
}

QWidget* clickThrough(QWidget& top, QPoint pos) {
    QWidget* target = top.childAt(pos);
    if (!target) target = &top;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&top, pos));
    return target;
}

void clickDevicePixel(QWidget& window, QPoint pixel) {
    // The window needs its native handle, which it has once shown. At a ratio of 1.5, device pixel
    // 217 becomes about 144.67, kept unrounded.
    QWindow* handle = window.windowHandle();
    const QPointF local = QPointF(pixel) / window.devicePixelRatioF();
    const QPointF global = handle->mapToGlobal(local);
    qt_handleMouseEvent(handle, local, global, Qt::LeftButton, Qt::LeftButton,
                        QEvent::MouseButtonPress, Qt::NoModifier, 0);
    qt_handleMouseEvent(handle, local, global, Qt::NoButton, Qt::LeftButton,
                        QEvent::MouseButtonRelease, Qt::NoModifier, 1);
}
