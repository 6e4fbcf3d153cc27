#include "toolkit/menuitem.h"

MenuItem::MenuItem(const QString& caption, QObject* parent) : QAction(caption, parent) {
    setMenuRole(QAction::NoRole);
    connect(this, &QAction::triggered, this, [this] {
        // A checkable QAction flips its mark on every trigger; put ours back
        // before the handler looks at it.
        setCheckMark(checkMark_);
        emit clicked();
    });
}

void MenuItem::setCheckMark(bool checked) {
    checkMark_ = checked;
    if (checked) setCheckable(true);
    setChecked(checked);
    if (!checked) setCheckable(false);
}
