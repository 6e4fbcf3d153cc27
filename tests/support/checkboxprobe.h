#pragma once

#include <gtest/gtest.h>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>

// Where a check box's drawn square lies in a picture: the bounding box of the
// pixels inside `area` that differ from the background, and whether the
// square reaches every side of `area`.
QRect drawnBounds(const QImage& image, const QRect& area, const QColor& background);
::testing::AssertionResult drawnBoxFills(const QImage& image, const QRect& area,
                                         const QColor& background);

// Points on a widget's area `inset` pixels in from each corner.
QList<QPoint> edgePoints(const QRect& area, int inset = 0);

class QWidget;

// A primary click at `pos` of `top`, received by whichever child lies in front
// there, as a user's click would be; gives that child.
QWidget* clickThrough(QWidget& top, QPoint pos);

// A primary click on one device pixel of the window `window`, given as the
// window system gives it: at that pixel's corner, in the window's logical
// coordinates (so at half a logical pixel on a screen scaled by 2).
void clickDevicePixel(QWidget& window, QPoint pixel);
