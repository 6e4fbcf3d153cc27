#pragma once

#include <QList>
#include <QRect>
#include <QRgb>

class QImage;

// Sets every pixel of the rectangles (device pixels, clipped to the image)
// to an opaque colour, in an image of 32 bits a pixel (RGB32 or ARGB32,
// premultiplied or not: an opaque colour is the same in each). Wide
// rectangles are filled by QPainter; narrow ones, the columns of a grid, are
// set row by row, since filling a rectangle one pixel wide costs the painter
// a call for every row.
void fillOpaqueRects(QImage& image, const QList<QRect>& rects, QRgb colour);
