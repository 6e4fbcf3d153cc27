#include "grabbed.h"

#include <QPixmap>
#include <QWidget>

QImage grabbed(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
