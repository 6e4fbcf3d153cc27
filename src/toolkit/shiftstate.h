#pragma once

#include <Qt>

// The program's codes for the modifier keys and mouse buttons.
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

inline constexpr int kPrimaryButton = 1;
inline constexpr int kSecondaryButton = 2;
inline constexpr int kMiddleButton = 4;

int shiftState(Qt::KeyboardModifiers modifiers);
// One button, or the buttons held during a move, as one code.
int buttonCode(Qt::MouseButtons buttons);

// The program's key code for a Qt key: letters and digits are their upper-case
// character codes in both (V is 86); the common editing keys are mapped, and
// any other key keeps Qt's code.
int keyCode(int qtKey);
