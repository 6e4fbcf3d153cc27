#pragma once

#include <QtGlobal>

class QPainter;
class QPalette;
class QSize;
class QSizeF;

// A panel's sunken edge is 30 twips a side: two device pixels at 96 dpi, and
// as many device pixels as those 30 twips cover on a scaled screen (rounded,
// at least one), so that it keeps its width instead of thinning out.
int sunkenEdgeDevicePixels(qreal devicePixelRatio);

// Paints the sunken edge along the inside of a widget `logicalSize` pixels
// large: an outer band shaded dark at the top and left and light at the
// bottom and right, and an inner band in the darker shadow and the
// midlight. Bands are whole device pixels, so they stay sharp at any scale;
// at scale 1 this is the classic two-pixel edge.
void drawSunkenEdge(QPainter& painter, const QSize& logicalSize, qreal devicePixelRatio,
                    const QPalette& palette);

// The same edge on a painter whose units are twips, for a panel `twips`
// large drawn at its exact size (an export): bands of 15 twips, the width
// of a pixel.
void drawSunkenEdgeInTwips(QPainter& painter, const QSizeF& twips, const QPalette& palette);
