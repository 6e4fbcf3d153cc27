/*
 * Keeps a table of the objects in step with the form. Field, check box and wall signals and the
 * panels' events all ask for a refresh, which a zero timer postpones so that a burst of changes
 * costs one pass. That pass reads the form's controls afresh; the table's texts are the only copy
 * kept. Keys lead back: Return hands the focus to the form.
 */
#include "window/roomwindow.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "layout/rules/decimaltext.h"
#include "plan/rules/placementtexts.h"
#include "window/form1.h"
#include "window/placementtooltips.h"

namespace {

// The order must match the headings and the cells array in refresh, which are both taken by
// position. kWarnings stays last, because the loop there ends on it.
enum Column {
    kNumber,
    kName,
    kLeft,
    kTop,
    kWidth,
    kDepth,
    kToLeft,
    kToRight,
    kToTop,
    kToBottom,
    kWarnings
};

bool shown(const Form1& form, int i) {
    return form.Check1[i]->value() != 0;
}

QString warningsFor(const Form1& form, int i) {
    if (!shown(form, i)) return hiddenNote();
    QStringList warnings;
    const Box object = form.objectBox(i);
    if (!wallGaps(form.roomBox(), object).inside()) warnings << outsideWarning();
    QStringList others;
    // Tries every other shown object, not only the later ones, so that a row also names partners
    // that come before it.
    for (int j = 0; j < Form1::kObjectCount; ++j)
        if (j != i && shown(form, j) && overlap(object, form.objectBox(j)))
            others << objectTitleOf(form, j);
    if (!others.isEmpty()) warnings << overlapWarning(others);
    return warnings.join(QStringLiteral("; "));
}

}  // namespace

RoomWindow::RoomWindow(Form1& form)
    : QWidget(&form, Qt::Window), form_(form), table_(new QTableWidget(this)) {
    setObjectName(QStringLiteral("RoomWindow"));
    const QStringList headings = roomWindowHeadings();
    table_->setColumnCount(int(headings.size()));
    table_->setRowCount(Form1::kObjectCount);
    table_->setHorizontalHeaderLabels(headings);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setTabKeyNavigation(false);
    // The table holds the focus while the window is used, so Return and Escape have to be caught
    // on their way to it.
    table_->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    resize(960, 360);
    watchLayout();
}

void RoomWindow::open() {
    // Called directly, because scheduleRefresh drops requests while the window is hidden and the
    // table may be out of date.
    refresh();
    show();
    raise();
    activateWindow();
    table_->setFocus(Qt::ActiveWindowFocusReason);
    // A window opened again keeps its row; only a table with no current cell starts at the first.
    if (!table_->currentIndex().isValid()) table_->setCurrentCell(0, kName);
}

void RoomWindow::watchLayout() {
    const auto follow = [this] { scheduleRefresh(); };
    for (int i = 0; i < Form1::kObjectCount; ++i) {
        for (TextField* field : {form_.Text1[i], form_.Text2[i], form_.Text3[i]})
            connect(field, &TextField::changed, this, follow);
        connect(form_.Check1[i], &QCheckBox::stateChanged, this, follow);
        // A panel's moves, resizes and restacking are picked up as events, in eventFilter.
        form_.Picture1[i]->installEventFilter(this);
    }
    for (TextField* field : {form_.Text7, form_.Text4, form_.Text5})
        connect(field, &TextField::changed, this, follow);
    // The room's corner moves the left and top walls.
    for (LineShape* wall : {form_.Line3, form_.Line4})
        connect(wall, &LineShape::changed, this, follow);
}

void RoomWindow::scheduleRefresh() {
    if (!isVisible() || refreshPending_) return;
    refreshPending_ = true;
    // With this window as its context, the timer's call is dropped if the window is destroyed
    // first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the refresh, so that a change arriving during it can schedule another.
        refreshPending_ = false;
        refresh();
    });
}

void RoomWindow::refresh() {
    setWindowTitle(roomWindowTitle(form_.Text7->text()));
    const Box room = form_.roomBox();
    for (int i = 0; i < Form1::kObjectCount; ++i) {
        const Box object = form_.objectBox(i);
        const WallGaps gaps = wallGaps(room, object);
        const QString cells[] = {
            QString::number(i + 1),   form_.Text1[i]->text(),    decimalText(object.left),
            decimalText(object.top),  decimalText(object.width), decimalText(object.depth),
            decimalText(gaps.left),   decimalText(gaps.right),   decimalText(gaps.top),
            decimalText(gaps.bottom), warningsFor(form_, i)};
        for (int column = 0; column <= kWarnings; ++column) {
            QTableWidgetItem* item = table_->item(i, column);
            // Items are made on the first pass, then owned by the table and reused.
            if (!item) {
                item = new QTableWidgetItem;
                table_->setItem(i, column, item);
            }
            if (item->text() != cells[column]) item->setText(cells[column]);
        }
    }
    table_->resizeColumnsToContents();
}

void RoomWindow::goToObject(int row) {
    // The row is -1 when the table has no current cell.
    if (row < 0 || row >= Form1::kObjectCount) return;
    form_.activateWindow();
    // A hidden object's fields are hidden too; its check box waits instead.
    if (!form_.Text1[row]->takeFocus()) form_.Check1[row]->setFocus(Qt::OtherFocusReason);
}

bool RoomWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            goToObject(table_->currentRow());
            return true;
        }
        if (key == Qt::Key_Escape) {
            close();
            return true;
        }
        // Other keys go on to the table, which moves through the rows with the arrows.
        return false;
    }
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ZOrderChange:
            scheduleRefresh();
            break;
        default:
            break;
    }
    return false;
}

void offerRoomWindow(Form1& form) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F4), &form);
    QObject::connect(key, &QShortcut::activated, &form, [&form] {
        // The empty name matches any RoomWindow among the form's direct children. Closing only
        // hides the window, so the next F4 finds the same one.
        auto* roomWindow = form.findChild<RoomWindow*>(QString(), Qt::FindDirectChildrenOnly);
        if (!roomWindow) roomWindow = new RoomWindow(form);
        roomWindow->open();
    });
}
