/*
 * Turns a colour value into a QColor by one of two routes: the low byte of a system colour picks a
 * palette role, while any other value is split into its bytes. The one-argument form looks up the
 * application palette on each call and hands over to the other.
 */
#include "toolkit/colour.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

QPalette::ColorRole systemColourRole(unsigned index) {
    switch (index) {
        case 5:
            return QPalette::Base;  // window
        case 7:                     // menu text
        case 8:
            return QPalette::WindowText;  // window text
        case 13:
            return QPalette::Highlight;
        case 14:
            return QPalette::HighlightedText;
        case 15:
            return QPalette::Button;  // button face
        case 16:
            return QPalette::Dark;  // button shadow
        case 17:
            return QPalette::PlaceholderText;  // grey text
        case 18:
            return QPalette::ButtonText;
        case 20:
            return QPalette::Light;  // button highlight
        case 21:
            return QPalette::Shadow;  // dark 3-D shadow
        case 22:
            return QPalette::Midlight;  // 3-D light
        case 23:
            return QPalette::ToolTipText;
        case 24:
            return QPalette::ToolTipBase;
        // An index with no case of its own falls back to the window colour.
        default:
            return QPalette::Window;
    }
}

}  // namespace

QColor toQColor(ColourValue value) {
    return toQColor(value, QGuiApplication::palette());
}

QColor toQColor(ColourValue value, const QPalette& palette) {
    if (isSystemColour(value)) return palette.color(systemColourRole(value & 0xFFu));
    // Red is the lowest byte, so 0xFF8000 gives red 0, green 128, blue 255.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}
