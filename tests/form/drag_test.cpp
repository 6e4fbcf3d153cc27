/*
 * Drags panels and presses the background with mouse events sent straight to the widgets, then
 * checks positions, stacking order, keyboard focus and the modified mark. A drag takes two steps:
 * hover() moves the pointer without a button, which sets the grab point, and drag() presses, moves
 * and releases. The drop puts the panel at the pointer minus the grab point minus 30 twips, the
 * width of a box's border, and with snap on rounds that down to the 120-twip grid. Several tests
 * clear form->changed first, so that a mark seen afterwards comes from the drag.
 */
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "formfixture.h"

namespace {

// Drags with real mouse events on the real panels. Positions are twips: the
// inner area of a panel, or the client area. While the button is down the
// pressed panel holds the pointer, so every event of a drag goes to it.
class Dragging : public FormTest {
protected:
    // Keeps fractions of a pixel: 100 twips are 6.67 pixels. Rounding here would make the exact
    // positions expected below come out wrong.
    static QPointF pixels(double xTwips, double yTwips) { return QPointF(xTwips, yTwips) / 15; }

    // Delivers the event at once and to w itself, whatever widget lies under the point. `at` is in
    // w's own pixels and may be far outside it; `buttons` is the state after the event, so a
    // release passes none.
    void send(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button,
              Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = {}) {
        QMouseEvent event(type, at, w->mapToGlobal(at), button, buttons, mods);
        QApplication::sendEvent(w, &event);
    }

    // The pointer's position in the panel's own pixels for a point of its inner area.
    static QPointF onPanel(Panel* panel, double x, double y) {
        // A box has a sunken border of 30 twips, or two pixels, around its inner area; an ellipse
        // has none.
        const double border = panel->borderStyle() == BorderStyle::Sunken ? 30 : 0;
        return pixels(x + border, y + border);
    }

    // Sets the grab point. drag() does not do this, so a test that leaves hover() out drops with
    // whatever grab point was there before.
    void hover(Panel* panel, double x, double y) {
        send(panel, QEvent::MouseMove, onPanel(panel, x, y), Qt::NoButton, Qt::NoButton);
    }

    // Press at the panel's inner (x, y), then move to and release at the
    // client area's (toX, toY).
    void drag(Panel* panel, double x, double y, double toX, double toY) {
        const QPointF start = onPanel(panel, x, y);
        send(panel, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        // The panel receives the events, so the target is turned from client area pixels into the
        // panel's own. This is worked out before the first event, while the panel is still in its
        // old place.
        const QPointF end = pixels(toX, toY) - panel->pos();
        send(panel, QEvent::MouseMove, (start + end) / 2, Qt::NoButton, Qt::LeftButton);
        send(panel, QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
        send(panel, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
    }

    // Press and release without a move in between, which the program still takes as a drop.
    void click(Panel* panel, double x, double y) {
        const QPointF at = onPanel(panel, x, y);
        send(panel, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(panel, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }

    // Reaches the client area directly, so it counts as a press on the background even if a panel
    // covers that point.
    void pressBackground(double x, double y, Qt::KeyboardModifiers mods,
                         Qt::MouseButton button = Qt::LeftButton) {
        send(&form->clientArea(), QEvent::MouseButtonPress, pixels(x, y), button, button, mods);
        send(&form->clientArea(), QEvent::MouseButtonRelease, pixels(x, y), button, Qt::NoButton,
             mods);
    }

    // The last child in the list is painted in front. Widgets that let the mouse through are
    // passed over, since the drag's outline and label would otherwise count as the front one.
    bool inFront(QWidget* w) const {
        QWidget* last = nullptr;
        for (QObject* child : form->clientArea().children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget && !widget->testAttribute(Qt::WA_TransparentForMouseEvents)) last = widget;
        }
        return last == w;
    }

    // The controls of the plan, back to front: every child of the client
    // area that the pointer can press (the drag's own outline and label,
    // hidden between drags, are not controls).
    std::vector<QWidget*> stacking() const {
        std::vector<QWidget*> order;
        for (QObject* child : form->clientArea().children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (w && !w->testAttribute(Qt::WA_TransparentForMouseEvents)) order.push_back(w);
        }
        return order;
    }
};

// Whether snap is on, and the position in twips expected after the drop.
struct DropCase {
    bool snap;
    double left, top;
};

// Makes a failing case print as a word instead of as the bytes of the struct.
void PrintTo(const DropCase& c, std::ostream* os) {
    *os << (c.snap ? "snap" : "free");
}

class DropOnBackground : public Dragging, public ::testing::WithParamInterface<DropCase> {};

// With the pointer at (900, 500) and the grab point at (100, 60), left is 900 - 100 - 30 = 770 and
// top 500 - 60 - 30 = 410. Snap rounds down to multiples of 120: 720 and 360.
TEST_P(DropOnBackground, MovesByTheGrabPoint) {
    form->m_snap->setCheckMark(GetParam().snap);
    Panel* panel = form->Picture1[0];
    const auto before = stacking();
    form->changed = false;
    hover(panel, 100, 60);
    drag(panel, 100, 60, 900, 500);
    EXPECT_DOUBLE_EQ(panel->twips().left(), GetParam().left);
    EXPECT_DOUBLE_EQ(panel->twips().top(), GetParam().top);
    EXPECT_TRUE(form->changed);
    EXPECT_EQ(stacking(), before);  // a drop on the background restacks nothing
}

INSTANTIATE_TEST_SUITE_P(Table, DropOnBackground,
                         ::testing::Values(DropCase{false, 770, 410}, DropCase{true, 720, 360}));

class DropOnPanel : public Dragging, public ::testing::WithParamInterface<DropCase> {};

// The target is moved to 3000, clear of the other panels. The pointer ends at (3230, 130), so the
// dragged panel lands at 3230 - 100 - 30 = 3100 and 130 - 60 - 30 = 40, or at 3000 and 0 with
// snap. Unlike a drop on the background, this one raises the panel.
TEST_P(DropOnPanel, MovesRelativeToThatPanelAndComesToTheFront) {
    form->m_snap->setCheckMark(GetParam().snap);
    Panel* target = form->Picture1[6];
    target->twips().move(3000, 0);
    Panel* dragged = form->Picture1[0];
    hover(dragged, 100, 60);
    // Inner (200, 100) of the target, whose border puts its inner corner 30 in.
    drag(dragged, 100, 60, 3000 + 30 + 200, 30 + 100);
    EXPECT_DOUBLE_EQ(dragged->twips().left(), GetParam().left);
    EXPECT_DOUBLE_EQ(dragged->twips().top(), GetParam().top);
    EXPECT_TRUE(inFront(dragged));
}

INSTANTIATE_TEST_SUITE_P(Table, DropOnPanel,
                         ::testing::Values(DropCase{false, 3100, 40}, DropCase{true, 3000, 0}));

// Without snap the sums cancel out and the panel stays at 6825. With snap the click alone moves it
// to 56 * 120 = 6720, which also shows that snap rounds down: 6840 would be nearer. The focus is
// put on Command1 first, so that its arrival in the name field can be seen.
TEST_F(Dragging, AClickIsADropOnThePanelItself) {
    for (bool snap : {false, true}) {
        SCOPED_TRACE(snap);
        form->m_snap->setCheckMark(snap);
        Panel* panel = form->Picture1[1];  // left 6825, not on the 120 grid
        panel->twips().move(6825, 0);
        form->changed = false;
        form->Command1->setFocus();
        hover(panel, 45, 30);
        click(panel, 45, 30);
        EXPECT_DOUBLE_EQ(panel->twips().left(), snap ? 6720 : 6825);
        EXPECT_DOUBLE_EQ(panel->twips().top(), 0);
        EXPECT_TRUE(inFront(panel));
        EXPECT_EQ(QApplication::focusWidget(), form->Text1[1]);
        EXPECT_TRUE(form->changed);
    }
}

// The drop takes off 30 twips for either shape. A box's inner area starts 30 in, so this cancels
// out; an ellipse has no border and ends 30 further left and up, for example from 5595 to 5595 -
// 1530 = 4065.
TEST_F(Dragging, ABoxMovesAsThePointerDidAndAnEllipseThirtyFurther) {
    Panel* box = form->Picture1[2];
    Panel* ellipse = form->Picture1[3];
    form->Picture1_MouseDown(3, 2, 1, 0, 0);
    ASSERT_EQ(ellipse->borderStyle(), BorderStyle::None);
    for (Panel* panel : {box, ellipse}) {
        const bool bordered = panel->borderStyle() == BorderStyle::Sunken;
        const double left = panel->twips().left(), top = panel->twips().top();
        const double border = bordered ? 30 : 0;
        // Grab at inner (90, 45), move the pointer 1500 left and 1200 down.
        hover(panel, 90, 45);
        drag(panel, 90, 45, left + border + 90 - 1500, top + border + 45 + 1200);
        EXPECT_DOUBLE_EQ(panel->twips().left(), left - 1500 - (bordered ? 0 : 30));
        EXPECT_DOUBLE_EQ(panel->twips().top(), top + 1200 - (bordered ? 0 : 30));
    }
}

// One drop lands on the frame and one on a child widget inside it, since either may be what the
// pointer is over. Neither may move or restack anything.
TEST_F(Dragging, ADropOnTheDataPanelMovesNothing) {
    Panel* panel = form->Picture1[0];
    const double left = panel->twips().left(), top = panel->twips().top();
    const auto before = stacking();
    hover(panel, 100, 60);
    const double frameX = form->Frame1->twips().left(), frameY = form->Frame1->twips().top();
    drag(panel, 100, 60, frameX + 60, frameY + 60);     // the frame itself
    drag(panel, 100, 60, frameX + 1200, frameY + 700);  // a field in it
    EXPECT_DOUBLE_EQ(panel->twips().left(), left);
    EXPECT_DOUBLE_EQ(panel->twips().top(), top);
    EXPECT_EQ(stacking(), before);
}

// Redrawing an ellipse replaces the grab point that hover() set with the centre less 15: 600 / 2 -
// 15 = 285 and 375 / 2 - 15 = 172.5. With no move before the press, the drop uses these and lands
// at 1685 and 797.5.
TEST_F(Dragging, ADropAfterAnEllipseRedrawGrabsAtTheEllipseCentre) {
    Panel* panel = form->Picture1[0];
    form->Picture1_MouseDown(0, 2, 1, 0, 0);  // an ellipse, 615 x 375 without a border
    hover(panel, 300, 150);
    form->Text2[0]->setText(QStringLiteral("600"));  // typed: the ellipse is redrawn
    EXPECT_DOUBLE_EQ(form->grabx, 600.0 / 2 - 15);
    EXPECT_DOUBLE_EQ(form->graby, 375.0 / 2 - 15);
    // Pressed where the pointer already was: the grab point is the centre.
    drag(panel, 300, 150, 2000, 1000);
    EXPECT_DOUBLE_EQ(panel->twips().left(), 2000 - 285 - 30);
    EXPECT_DOUBLE_EQ(panel->twips().top(), 1000 - 172.5 - 30);
}

TEST_F(Dragging, WithTheDataPanelHiddenTheFocusStaysAndTheDragGoesOn) {
    form->Frame1->hide();
    form->changed = false;
    // Read after the panel is hidden, because hiding the widget that holds the focus can move it.
    // The dragged object's name field is in the hidden panel and cannot take the focus.
    QWidget* focused = QApplication::focusWidget();
    Panel* panel = form->Picture1[0];
    hover(panel, 100, 60);
    drag(panel, 100, 60, 900, 500);
    EXPECT_DOUBLE_EQ(panel->twips().left(), 770);
    EXPECT_EQ(QApplication::focusWidget(), focused);
    EXPECT_TRUE(form->changed);
}

TEST_F(Dragging, EscapeLeavesThePanelWhereItWas) {
    Panel* panel = form->Picture1[0];
    const double left = panel->twips().left();
    hover(panel, 100, 60);
    send(panel, QEvent::MouseButtonPress, onPanel(panel, 100, 60), Qt::LeftButton, Qt::LeftButton);
    send(panel, QEvent::MouseMove, pixels(900, 500) - panel->pos(), Qt::NoButton, Qt::LeftButton);
    // Sent while the button is still down. The release that follows must then not count as a drop
    // at (900, 500).
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    send(panel, QEvent::MouseButtonRelease, pixels(900, 500) - panel->pos(), Qt::LeftButton,
         Qt::NoButton);
    EXPECT_DOUBLE_EQ(panel->twips().left(), left);
}

// Passing over a panel marks the layout modified and puts the focus in the
// dragged object's name field, whatever the drag then does: the drop that
// would also mark it never comes.
enum class DragEnd { OnTheDataPanel, OnAFieldOfTheDataPanel, Escape };

void PrintTo(DragEnd end, std::ostream* os) {
    *os << (end == DragEnd::OnTheDataPanel ? "OnTheDataPanel"
            : end == DragEnd::Escape       ? "Escape"
                                           : "OnAFieldOfTheDataPanel");
}

class DragOverOnly : public Dragging, public ::testing::WithParamInterface<DragEnd> {};

TEST_P(DragOverOnly, MarksTheLayoutAndFocusesTheName) {
    Panel* panel = form->Picture1[3];
    const double left = panel->twips().left(), top = panel->twips().top();
    // The focus starts in the room's name, so finding it in Text1[3] at the end proves that the
    // drag moved it.
    form->Text7->setFocus();
    processEvents();
    form->changed = false;
    hover(panel, 100, 60);
    const QPointF start = onPanel(panel, 100, 60);
    send(panel, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // Three pixels right and two down is still over the dragged panel itself, and passing over
    // that already counts as passing over a panel.
    send(panel, QEvent::MouseMove, start + QPointF(3, 2), Qt::NoButton, Qt::LeftButton);
    const double frameX = form->Frame1->twips().left(), frameY = form->Frame1->twips().top();
    const QPointF end = GetParam() == DragEnd::OnAFieldOfTheDataPanel
                            ? pixels(frameX + 1200, frameY + 700) - panel->pos()
                            : pixels(frameX + 60, frameY + 60) - panel->pos();
    send(panel, QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
    if (GetParam() == DragEnd::Escape) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    send(panel, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
    processEvents();
    EXPECT_TRUE(form->changed);
    EXPECT_EQ(QApplication::focusWidget(), form->Text1[3]);
    EXPECT_DOUBLE_EQ(panel->twips().left(), left);
    EXPECT_DOUBLE_EQ(panel->twips().top(), top);
}

INSTANTIATE_TEST_SUITE_P(Table, DragOverOnly,
                         ::testing::Values(DragEnd::OnTheDataPanel, DragEnd::OnAFieldOfTheDataPanel,
                                           DragEnd::Escape));

// A press at (x, y) with these modifiers, and the room corner expected afterwards, in twips.
struct CornerCase {
    Qt::KeyboardModifiers mods;
    bool snap;
    double x, y;
    double roomx, roomy;
};

void PrintTo(const CornerCase& c, std::ostream* os) {
    *os << "shift " << int(c.mods) << (c.snap ? " snap " : " free ") << c.x << "," << c.y;
}

class RoomCorner : public Dragging, public ::testing::WithParamInterface<CornerCase> {};

// The modifiers are compared as a whole: Shift alone places the corner, and Shift with Ctrl leaves
// it at (15, 15) and the layout unmarked. The walls are checked as well, since they have to follow
// the corner; the right one stays 3000 from the left.
TEST_P(RoomCorner, ShiftAndAPressPlaceTheCorner) {
    const auto& c = GetParam();
    form->m_snap->setCheckMark(c.snap);
    form->changed = false;
    pressBackground(c.x, c.y, c.mods);
    EXPECT_DOUBLE_EQ(form->roomx, c.roomx);
    EXPECT_DOUBLE_EQ(form->roomy, c.roomy);
    const bool moved = c.mods == Qt::ShiftModifier;
    EXPECT_EQ(form->changed, moved);
    EXPECT_DOUBLE_EQ(form->Line3->x1(), c.roomx);
    EXPECT_DOUBLE_EQ(form->Line1->x1(), c.roomx + 3000);
    EXPECT_DOUBLE_EQ(form->Line4->y1(), c.roomy);
}

// With snap, 250 and 300 both give 225, which is 15 before the grid line at 240. A press exactly
// on a line, at 240 or 0, keeps its value.
INSTANTIATE_TEST_SUITE_P(Table, RoomCorner,
                         ::testing::Values(CornerCase{Qt::ShiftModifier, false, 250, 300, 250, 300},
                                           CornerCase{Qt::ShiftModifier, true, 250, 300, 225, 225},
                                           CornerCase{Qt::ShiftModifier, true, 240, 0, 240, 0},
                                           CornerCase{Qt::ShiftModifier | Qt::ControlModifier,
                                                      false, 255, 300, 15, 15},
                                           CornerCase{Qt::NoModifier, false, 255, 300, 15, 15}));

TEST_F(Dragging, AnyButtonWithShiftPlacesTheCorner) {
    pressBackground(600, 450, Qt::ShiftModifier, Qt::RightButton);
    EXPECT_DOUBLE_EQ(form->roomx, 600);
    EXPECT_DOUBLE_EQ(form->roomy, 450);
}

// Goes through the menu action twice, on and off again. Snap affects later drops, not the layout
// as it stands, so the modified mark stays clear.
TEST_F(Dragging, SnapOnlyTogglesItsMark) {
    form->changed = false;
    form->m_snap->trigger();
    EXPECT_TRUE(form->m_snap->checkMark());
    form->m_snap->trigger();
    EXPECT_FALSE(form->m_snap->checkMark());
    EXPECT_FALSE(form->changed);
}

}  // namespace
