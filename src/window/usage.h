#pragma once

#include <QByteArray>
#include <QString>

// What the program prints on the command line, in the user's language
// (translated also before the application object exists).

// `kovelta --help`: what the program is given, the keys that arrange a
// layout without a mouse, and where it saves layouts (`saveFolder`).
QString usageText(const QString& saveFolder);
// `kovelta --version`.
QString versionText();
// No window system could be reached; the values of DISPLAY and
// WAYLAND_DISPLAY, empty when unset.
QString noDesktopMessage(const QByteArray& display, const QByteArray& wayland);
