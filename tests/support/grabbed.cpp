/*
 * Renders a widget through QWidget::grab, whole as RGB32 or one pixel left unconverted.
 */
#include "grabbed.h"

#include <QPixmap>
#include <QWidget>

QImage grabbed(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor grabbedPixel(QWidget& widget, int x, int y) {
    return widget.grab().toImage().pixelColor(x, y);
}
