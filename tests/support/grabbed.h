#pragma once

#include <QImage>

class QWidget;

// The widget as it paints now, in one pixel format, so that pictures and
// pixels compare exactly.
QImage grabbed(QWidget* widget);
