#pragma once

#include <QAction>

// A menu item that keeps its own check mark: choosing it emits `clicked` and
// leaves the mark alone; the handler decides whether to change it. An item
// without a mark shows no check box at all.
class MenuItem : public QAction {
    Q_OBJECT
public:
    MenuItem(const QString& caption, QObject* parent);

    bool checkMark() const { return checkMark_; }
    void setCheckMark(bool checked);

signals:
    void clicked();

private:
    bool checkMark_ = false;
};
