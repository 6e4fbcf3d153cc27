/*
 * Checks that a control placed in fractional twips keeps those exact values while its widget gets
 * whole pixels, and that unusable values are refused.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <cfloat>
#include <cmath>

#include "toolkit/checkbox.h"
#include "toolkit/twipsgeometry.h"

namespace {

TEST(TwipsPlacement, KeepsExactTwipsAndRoundsThePixels) {
    QWidget host;
    CheckBox box(&host);
    EXPECT_TRUE(box.twips().setGeometry(770.4, 577.5, 615, 375));
    EXPECT_DOUBLE_EQ(box.twips().left(), 770.4);
    EXPECT_DOUBLE_EQ(box.twips().top(), 577.5);
    // At 15 twips to the pixel, 770.4 gives 51.36, so 51, and 577.5 gives 38.5, so 39.
    EXPECT_EQ(box.geometry(), QRect(51, 39, 41, 25));
    EXPECT_TRUE(box.twips().move(-50, -7.5));
    EXPECT_EQ(box.pos(), QPoint(-3, -1));  // half a pixel rounds away from zero
}

TEST(TwipsPlacement, RefusesSizesAControlCannotTake) {
    QWidget host;
    CheckBox box(&host);
    box.twips().setGeometry(15, 30, 255, 255);
    // NaN compares false with everything, so a plain "less than zero" test would miss it.
    for (double bad : {-1.0, double(NAN), double(INFINITY)}) {
        EXPECT_FALSE(box.twips().setWidth(bad));
        EXPECT_FALSE(box.twips().setHeight(bad));
    }
    EXPECT_FALSE(box.twips().setLeft(NAN));
    // A refused call leaves the earlier geometry in place.
    EXPECT_DOUBLE_EQ(box.twips().width(), 255);
    EXPECT_DOUBLE_EQ(box.twips().left(), 15);
    EXPECT_TRUE(box.twips().setLeft(DBL_MAX));  // far off, but placed without overflow
    EXPECT_EQ(box.x(), 16777215);
}

}  // namespace
