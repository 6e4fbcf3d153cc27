#pragma once

#include <QWidget>

class Form1;
class QTableWidget;

// The room window (F4): every object in a row with its name, corner, size,
// the clear space to each wall, and warnings for an object outside the room
// or overlapping another (naming which). It is not modal, follows every
// change while it is open, and is used from the keyboard: the arrows move
// through the rows, Return puts the focus in the row's object's name field
// in the main window, Escape closes it.
class RoomWindow : public QWidget {
    Q_OBJECT
public:
    explicit RoomWindow(Form1& form);

    // Shows the window up to date, or brings it forward when it is open.
    void open();
    QTableWidget& table() { return *table_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Rebuilt once the events of a change have run, and only while shown.
    void scheduleRefresh();
    void refresh();
    void goToObject(int row);
    void watchLayout();

    Form1& form_;
    QTableWidget* table_;
    bool refreshPending_ = false;
};

// Makes F4 open the room window of `form`; the window is built the first
// time it is asked for.
void offerRoomWindow(Form1& form);
