/*
 * Builds one fixed palette on the first call and hands out the same object from then on, so
 * callers may keep the reference.
 */
#include "toolkit/planpalette.h"

const QPalette& planPalette() {
    static const QPalette palette = [] {
        const QColor black(0x00, 0x00, 0x00);
        const QColor white(0xff, 0xff, 0xff);
        const QColor face(0xef, 0xef, 0xef);
        // The arguments run: window text, button, light, dark, mid, text, bright text, base,
        // window. No colour group is named, here or below, so disabled and inactive widgets get
        // these colours too.
        QPalette p(black, face, white, QColor(0x9f, 0x9f, 0x9f), QColor(0xb8, 0xb8, 0xb8), black,
                   white, white, face);
        p.setColor(QPalette::Midlight, QColor(0xca, 0xca, 0xca));
        p.setColor(QPalette::Shadow, QColor(0x76, 0x76, 0x76));
        p.setColor(QPalette::ButtonText, black);
        p.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
        p.setColor(QPalette::HighlightedText, white);
        p.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xdc));
        p.setColor(QPalette::ToolTipText, black);
        p.setColor(QPalette::PlaceholderText, QColor(0x00, 0x00, 0x00, 0x80));
        return p;
    }();
    return palette;
}
