// Alt with an arrow while Snap is on: an object goes where a one-pixel drag
// in that direction snaps it, and at least one grid line on when it already
// lies on the grid; the room's corner goes to the next grid line in that
// direction. Each move is compared with the file the mouse writes: a real
// drag of the object by the case's pixels, or a Shift press at the corner.
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTest>

#include "formfixture.h"

namespace {

// Object 6, which the figures are about.
constexpr int kObject = 5;

struct SnapCase {
    const char* name;
    bool room;
    double fromLeft, fromTop;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    double left, top;
    // The object's comparison drag, in pixels along the key's direction.
    int dragPixels;
};

void PrintTo(const SnapCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr auto kAlt = Qt::AltModifier;
constexpr auto kAltShift = Qt::AltModifier | Qt::ShiftModifier;

// clang-format off
const SnapCase kCases[] = {
    // Off the grid towards the lower line: where a one-pixel drag snaps.
    {"OffGridLeft", false, 4365, 0, Qt::Key_Left, kAlt, 4320, 0, 1},
    {"OneStepOffGridLeft", false, 4335, 0, Qt::Key_Left, kAlt, 4320, 0, 1},
    {"OffGridUp", false, 4320, 375, Qt::Key_Up, kAlt, 4320, 360, 1},
    // On the grid: one grid step.
    {"OnGridLeft", false, 4320, 0, Qt::Key_Left, kAlt, 4200, 0, 8},
    {"OnGridUp", false, 4320, 360, Qt::Key_Up, kAlt, 4320, 240, 8},
    {"OnGridRight", false, 4320, 0, Qt::Key_Right, kAlt, 4440, 0, 8},
    {"OnGridDown", false, 4320, 360, Qt::Key_Down, kAlt, 4320, 480, 8},
    // Off the grid towards the upper line, where a one-pixel drag would
    // snap back: the next line up.
    {"OffGridRight", false, 4365, 0, Qt::Key_Right, kAlt, 4440, 0, 5},
    {"OffGridDown", false, 4320, 375, Qt::Key_Down, kAlt, 4320, 480, 7},
    // Ten steps: the first as above, then nine grid steps.
    {"OffGridShiftLeft", false, 4365, 0, Qt::Key_Left, kAltShift, 3240, 0, 75},
    {"OffGridShiftUp", false, 4320, 1335, Qt::Key_Up, kAltShift, 4320, 240, 73},
    {"OffGridTenLeftAltJ", false, 4365, 0, Qt::Key_J, kAlt, 3240, 0, 75},
    {"OnGridTenDownAltK", false, 4320, 360, Qt::Key_K, kAlt, 4320, 1560, 80},
    // The room's corner, from the corner at start, one between lines and
    // one a pixel below a line: the next line in the key's direction, and
    // the nearest line across it, so that it stays on the grid.
    {"RoomLeft", true, 15, 15, Qt::Key_Left, kAlt, 0, 0, 0},
    {"RoomUp", true, 15, 15, Qt::Key_Up, kAlt, 0, 0, 0},
    {"RoomRight", true, 15, 15, Qt::Key_Right, kAlt, 120, 0, 0},
    {"RoomBetweenLinesLeft", true, 225, 225, Qt::Key_Left, kAlt, 120, 240, 0},
    {"RoomBetweenLinesRight", true, 225, 225, Qt::Key_Right, kAlt, 240, 240, 0},
    {"RoomBelowLineRight", true, 105, 105, Qt::Key_Right, kAlt, 120, 120, 0},
    {"RoomOnLineLeft", true, 120, 120, Qt::Key_Left, kAlt, 0, 120, 0},
    {"RoomShiftLeft", true, 1335, 15, Qt::Key_Left, kAltShift, 240, 0, 0},
};
// clang-format on

class SnappedMoves : public FormTest, public ::testing::WithParamInterface<SnapCase> {
protected:
    void send(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button,
              Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = {}) {
        QMouseEvent event(type, at, w->mapToGlobal(at), button, buttons, mods);
        QApplication::sendEvent(w, &event);
    }

    void pressRoomCorner(double left, double top) {
        const QPointF at = QPointF(left, top) / 15;
        QWidget* area = &form->clientArea();
        send(area, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
        send(area, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
        processEvents();
    }

    // The starting place, set with Snap off as a user would have left it.
    void placeAtStart(const SnapCase& c) {
        if (form->m_snap->checkMark()) form->m_snap_Click();
        if (c.room)
            pressRoomCorner(c.fromLeft, c.fromTop);
        else
            form->Picture1[kObject]->twips().move(c.fromLeft, c.fromTop);
        processEvents();
        form->m_snap_Click();
    }

    // A real drag of the object by `pixels` along (dx, dy), released on the
    // object itself.
    void dragObject(int pixels, int dx, int dy) {
        Panel* panel = form->Picture1[kObject];
        const QPointF grab(10, 12);
        send(panel, QEvent::MouseMove, grab, Qt::NoButton, Qt::NoButton);
        send(panel, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        const QPointF end = grab + QPointF(dx, dy) * pixels;
        send(panel, QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
        send(panel, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
        processEvents();
    }

    QByteArray savedFile() {
        form->M_save_Click();
        QFile file(folder() + QStringLiteral("Snap.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
};

QPoint directionOf(Qt::Key key) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_J:
            return {-1, 0};
        case Qt::Key_Right:
        case Qt::Key_L:
            return {1, 0};
        case Qt::Key_Up:
        case Qt::Key_I:
            return {0, -1};
        default:
            return {0, 1};
    }
}

TEST_P(SnappedMoves, LandWhereTheMouseWouldPutIt) {
    const SnapCase& c = GetParam();
    form->Text7->setText(QStringLiteral("Snap"));
    placeAtStart(c);
    QWidget* field = c.room ? static_cast<QWidget*>(form->Text4) : form->Text1[kObject];
    field->setFocus(Qt::OtherFocusReason);
    processEvents();

    QTest::keyClick(field, c.key, c.mods);
    processEvents();

    const Panel* panel = form->Picture1[kObject];
    if (c.room) {
        EXPECT_EQ(form->roomx, c.left);
        EXPECT_EQ(form->roomy, c.top);
    } else {
        EXPECT_EQ(panel->twips().left(), c.left);
        EXPECT_EQ(panel->twips().top(), c.top);
    }
    const QByteArray byKeyboard = savedFile();

    placeAtStart(c);
    if (c.room) {
        pressRoomCorner(c.left, c.top);
    } else {
        const QPoint d = directionOf(c.key);
        dragObject(c.dragPixels, d.x(), d.y());
    }
    EXPECT_EQ(savedFile(), byKeyboard);
}

INSTANTIATE_TEST_SUITE_P(Keys, SnappedMoves, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
