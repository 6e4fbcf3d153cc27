#include "window/icon.h"

#include <QPixmap>

// The installed icon file, compiled in: reading it through QIcon's file
// loader would first load every icon engine and image format plugin to find
// a reader for it, a cost of milliseconds at each start.
#include "kovelta.xpm"

QIcon programIcon() {
    return QIcon(QPixmap(kovelta_xpm));
}
