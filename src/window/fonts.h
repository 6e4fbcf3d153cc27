#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>

// The Japanese font of the panels and fields, 9 pt: the Windows font by its
// Japanese and English names where it is installed, then the free Japanese
// Gothic fonts Debian ships.
QFont japaneseFont();

// The window's own font, for the frame caption, the factor field, the button
// and the check boxes: the desktop's font at 9 pt.
QFont windowFont();

// Those of the Japanese Gothic families that `isInstalled` accepts, best
// first: the Windows face, then its free stand-ins, the monospaced ones (as
// the Windows face is) before the proportional ones.
QStringList installedJapaneseFamilies(const std::function<bool(const QString&)>& isInstalled);

// The line to tell the user when none of those families is installed, naming
// the font and the Debian package that provides it; empty when one is.
QString missingJapaneseFontWarning(const QStringList& installedFamilies);

// At start-up: writes that line to standard error when no Japanese Gothic
// font is installed.
void warnIfNoJapaneseFont();
