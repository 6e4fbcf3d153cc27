#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

class QWidget;

// The widget as it paints now, in one pixel format, so that pictures and
// pixels compare exactly.
QImage grabbed(QWidget* widget);

// One pixel of the widget as it paints now, in the grab's own format.
QColor grabbedPixel(QWidget& widget, int x, int y);

// The window as the screen shows it: its backing store once the pending
// paints are done. Unlike a grab, which paints every widget again, this is
// what the window's own repaints left, widgets that paint alone included.
QImage shownOnScreen(QWidget* window);

// Whether two pictures are the same pixel for pixel; where they first
// differ, for a readable failure.
::testing::AssertionResult samePicture(const QImage& actual, const QImage& expected);
