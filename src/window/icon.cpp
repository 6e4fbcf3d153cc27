#include "window/icon.h"

QIcon programIcon() {
    return QIcon(QStringLiteral(":/kovelta.xpm"));
}
