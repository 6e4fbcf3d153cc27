/*
 * Holds the line's state and emits `changed` only when a value really differs.
 */
#include "toolkit/lineshape.h"

void LineShape::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    emit changed();
}

void LineShape::set(double& field, double value) {
    if (field == value) return;
    field = value;
    emit changed();
}
