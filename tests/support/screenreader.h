#pragma once

// While one of these lives, Qt's platform says a screen reader listens
// (QAccessible::isActive()), as the AT-SPI bridge does when Orca starts, and
// the program makes its screen-reader texts; without one it makes none.
class ScreenReaderListening {
public:
    ScreenReaderListening();
    ~ScreenReaderListening();
    ScreenReaderListening(const ScreenReaderListening&) = delete;
    ScreenReaderListening& operator=(const ScreenReaderListening&) = delete;
};
