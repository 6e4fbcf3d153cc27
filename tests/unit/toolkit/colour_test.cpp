/*
 * Checks that toQColor takes red from the lowest byte, so 0x0080FF gives 255, 128, 0, and looks
 * system values up.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

#include "toolkit/colour.h"

namespace {

TEST(ColourValues, PlainValuesAreBlueGreenRedAndSystemValuesTakeThePalette) {
    EXPECT_EQ(toQColor(0x0080FF), QColor(255, 128, 0));
    EXPECT_EQ(toQColor(kButtonFaceColour), QGuiApplication::palette().color(QPalette::Button));
}

}  // namespace
