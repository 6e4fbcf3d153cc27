#pragma once

#include <QList>
#include <QRect>
#include <QRgb>

class QImage;

// Sets every pixel of the rectangles (device pixels, clipped to the image)
// to an opaque colour, in an image of 32 bits a pixel (RGB32 or ARGB32,
// premultiplied or not: an opaque colour is the same in each).
//
// A grid is thousands of rectangles one pixel wide or high, and on a large
// screen every pass over the image costs milliseconds. Wide rectangles are
// filled by QPainter, which fills fast; narrow ones, a grid's columns, are
// set in one pass row by row, skipping the rows that a rectangle as wide as
// the image covers anyway, since QPainter fills a column one pixel wide with
// a call for each of its rows.
void fillOpaqueRects(QImage& image, const QList<QRect>& rects, QRgb colour);
