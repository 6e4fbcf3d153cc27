#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

struct LayoutSnapshot;

// The sixteen lines of a version 2.0 layout file for `layout`, each ending
// with CR LF; line 2 holds the window's outer size given. Reads nothing but
// the snapshot, so any thread may make them.
QString layoutLines(const LayoutSnapshot& layout, double outerWidth, double outerHeight);

// Those lines in Shift_JIS, as a layout file holds them; nothing when there
// is no converter.
std::optional<QByteArray> layoutFileBytesOf(const LayoutSnapshot& layout, double outerWidth,
                                            double outerHeight);
