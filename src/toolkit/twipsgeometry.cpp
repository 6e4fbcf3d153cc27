/*
 * Checks all four values before storing any, so a refused call changes neither the twips nor the
 * widget.
 */
#include "toolkit/twipsgeometry.h"

#include <QWidget>
#include <cmath>

#include "toolkit/twips.h"

bool TwipsGeometry::setGeometry(double left, double top, double width, double height) {
    const bool finite =
        std::isfinite(left) && std::isfinite(top) && std::isfinite(width) && std::isfinite(height);
    if (!finite || width < 0 || height < 0) return false;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    // The twips are stored first, so event handlers run by this call already read the new values.
    widget_.setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                        twipsToPixels(height));
    return true;
}
