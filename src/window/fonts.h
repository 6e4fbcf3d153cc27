#pragma once

#include <QFont>

// The Japanese font of the panels and fields, 9 pt: the Windows font by its
// Japanese and English names where it is installed, then the free Japanese
// Gothic fonts Debian ships.
QFont japaneseFont();

// The window's own font, for the frame caption, the factor field, the button
// and the check boxes: the desktop's font at 9 pt.
QFont windowFont();
