/*
 * Checks the numeric codes that Qt modifiers, buttons and keys are turned into; modifiers and
 * buttons combine as bits, and a button without a code gives 0.
 */
#include <gtest/gtest.h>

#include "toolkit/shiftstate.h"

namespace {

TEST(ShiftState, MapsModifiersButtonsAndKeysToTheirCodes) {
    EXPECT_EQ(shiftState(Qt::NoModifier), 0);
    EXPECT_EQ(shiftState(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
    EXPECT_EQ(buttonCode(Qt::LeftButton), 1);
    EXPECT_EQ(buttonCode(Qt::RightButton), 2);
    EXPECT_EQ(buttonCode(Qt::MiddleButton), 4);
    // Left 1 plus middle 4.
    EXPECT_EQ(buttonCode(Qt::LeftButton | Qt::MiddleButton), 5);  // held during a move
    EXPECT_EQ(buttonCode(Qt::BackButton), 0);
    EXPECT_EQ(keyCode(Qt::Key_Return), 13);
    EXPECT_EQ(keyCode(Qt::Key_F1), 112);
}

}  // namespace
