// Where objects lie, shown to the user: the tooltip over an object, and the
// room window that F4 opens, with a row for every object, its warnings, and
// the keys that lead from a row to the object's field and close the window.
#include <QApplication>
#include <QHelpEvent>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

#include "formfixture.h"
#include "window/roomwindow.h"

namespace {

// The room at (15, 15), 3000 by 2000: its clear space runs from 30 to 3015
// across and from 30 to 2015 down.
struct TipCase {
    const char* name;
    // The default name "Object" gives the bare heading "Object 3"; another name, such as Desk, is
    // added to it in curly quotes.
    const char* objectName;
    // In twips. The expected gaps follow from these and the clear space: for Inside, left 600 - 30
    // = 570, right 3015 - 600 - 615 = 1800, top 300 - 30 = 270, bottom 2015 - 300 - 375 = 1340. A
    // negative gap means that the object reaches past that wall, as in 3015 - 6210 - 615 = -3810.
    double left, top, width, depth;
    const char* text;
};

// GoogleTest picks this up by overload and shows the case's name in a failure instead of its raw
// bytes.
void PrintTo(const TipCase& c, std::ostream* os) {
    *os << c.name;
}

// clang-format off
const TipCase kTips[] = {
    {"Inside", "Object", 600, 300, 615, 375,
     "Object 3\nleft 600, top 300, width 615, depth 375\n"
     "to the walls: left 570, right 1800, top 270, bottom 1340"},
    {"FlushInTheCorner", "Desk", 30, 30, 1200, 600,
     "Object 3 “Desk”\nleft 30, top 30, width 1200, depth 600\n"
     "to the walls: left 0, right 1785, top 0, bottom 1385"},
    {"AgainstTheFarWalls", "Bed", 1815, 1015, 1200, 1000,
     "Object 3 “Bed”\nleft 1815, top 1015, width 1200, depth 1000\n"
     "to the walls: left 1785, right 0, top 985, bottom 0"},
    {"OutsideAsBuilt", "Object", 6210, 0, 615, 375,
     "Object 3\nleft 6210, top 0, width 615, depth 375\n"
     "to the walls: left 6180, right -3810, top -30, bottom 1640"},
    {"Fractional", "Object", 600.5, 300, 615.25, 375,
     "Object 3\nleft 600.5, top 300, width 615.25, depth 375\n"
     "to the walls: left 570.5, right 1799.25, top 270, bottom 1340"},
};
// clang-format on

class PlacementToolTip : public FormTest, public ::testing::WithParamInterface<TipCase> {};

// The size goes in through the object's fields, the place straight onto its panel. Index 2 is the
// user's Object 3, since shown numbers start at 1.
TEST_P(PlacementToolTip, NamesTheObjectItsPlaceAndTheWalls) {
    const TipCase& c = GetParam();
    form->Text1[2]->setText(QString::fromUtf8(c.objectName));
    form->Text2[2]->setText(QString::number(c.width));
    form->Text3[2]->setText(QString::number(c.depth));
    Panel* panel = form->Picture1[2];
    panel->twips().move(c.left, c.top);
    panel->bringToFront();
    processEvents();

    const QPoint at(5, 5);
    QHelpEvent help(QEvent::ToolTip, at, panel->mapToGlobal(at));
    // sendEvent delivers before it returns, so the text can be read at once, with no hover delay
    // to wait for.
    QApplication::sendEvent(panel, &help);
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8(c.text));
    // The tooltip belongs to the application, not to this form, so it is dismissed before the next
    // case.
    QToolTip::hideText();
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Positions, PlacementToolTip, ::testing::ValuesIn(kTips),
                         [](const auto& info) { return std::string(info.param.name); });

// Has the same name as the window class it tests. In this namespace the plain name means the
// fixture, so the window has to be written ::RoomWindow.
class RoomWindow : public FormTest {
protected:
    ::RoomWindow* openWithF4() {
        form->Text7->setText(QStringLiteral("Study"));
        form->Text1[0]->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form->Text1[0], Qt::Key_F4);
        processEvents();
        // Null if F4 opened nothing, which is why the tests assert on the result before using it.
        return form->findChild<::RoomWindow*>();
    }
    static QString cell(::RoomWindow* w, int row, int column) {
        const QTableWidgetItem* item = w->table().item(row, column);
        // A missing item must not pass for an empty one: a check against QString() holds only if
        // the cell exists and has no text.
        return item ? item->text() : QStringLiteral("(none)");
    }
};

TEST_F(RoomWindow, ListsEveryObjectWithItsWallsAndWarnings) {
    // Objects 1 and 2 inside and overlapping, object 3 against the left wall,
    // object 4 hidden; the rest lie outside the room, as built.
    form->Picture1[0]->twips().move(600, 300);
    // Object 1 covers 600 to 1215 across and 300 to 675 down, so the two share 900 to 1215 by 450
    // to 675.
    form->Picture1[1]->twips().move(900, 450);
    form->Text1[1]->setText(QStringLiteral("Bed"));
    form->Picture1[2]->twips().move(30, 1500);
    form->Check1[3]->setValue(0);
    ::RoomWindow* w = openWithF4();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Kovelta: objects in “Study”"));
    ASSERT_EQ(w->table().rowCount(), 12);
    // Columns in order: number, name, left, top, width, depth, the gaps to the left, right, top
    // and bottom walls, then the warnings in column 10.
    const QStringList row0{"1",
                           "Object",
                           "600",
                           "300",
                           "615",
                           "375",
                           "570",
                           "1800",
                           "270",
                           "1340",
                           QString::fromUtf8("overlaps Object 2 “Bed”")};
    for (int column = 0; column < row0.size(); ++column)
        EXPECT_EQ(cell(w, 0, column), row0[column]) << "column " << column;
    EXPECT_EQ(cell(w, 1, 10), QStringLiteral("overlaps Object 1"));
    EXPECT_EQ(cell(w, 2, 10), QString());
    EXPECT_EQ(cell(w, 2, 6), QStringLiteral("0"));
    // A hidden object keeps its row, and this is the whole text of its warnings.
    EXPECT_EQ(cell(w, 3, 10), QStringLiteral("hidden"));
    EXPECT_EQ(cell(w, 4, 10), QStringLiteral("outside the room"));
    EXPECT_EQ(cell(w, 4, 7).toDouble() < 0, true);
}

TEST_F(RoomWindow, FollowsEveryChangeWhileOpen) {
    ::RoomWindow* w = openWithF4();
    ASSERT_NE(w, nullptr);
    // A keyboard placement, a typed size, a room corner and a rename.
    form->Text1[2]->setFocus(Qt::OtherFocusReason);
    // The two keys together bring the object to the corner of the clear space, at 30, 30.
    QTest::keyClick(form->Text1[2], Qt::Key_Home, Qt::AltModifier);
    QTest::keyClick(form->Text1[2], Qt::Key_PageUp, Qt::AltModifier);
    form->Text2[2]->setText(QStringLiteral("1000"));
    form->Text1[2]->setText(QStringLiteral("Desk"));
    processEvents();
    EXPECT_EQ(cell(w, 2, 1), QStringLiteral("Desk"));
    EXPECT_EQ(cell(w, 2, 2), QStringLiteral("30"));
    EXPECT_EQ(cell(w, 2, 3), QStringLiteral("30"));
    EXPECT_EQ(cell(w, 2, 4), QStringLiteral("1000"));
    // 3015 - 30 - 1000, so the typed width counts, not the former 615.
    EXPECT_EQ(cell(w, 2, 7), QStringLiteral("1985"));
    EXPECT_EQ(cell(w, 2, 10), QString());
    // Moves the room's corner to (300, 300). The clear space then starts at 315, and the object,
    // still at 30, has a left gap of 30 - 315 = -285.
    form->Form_MouseDown(1, 1, 300, 300);
    processEvents();
    EXPECT_EQ(cell(w, 2, 6), QStringLiteral("-285"));
    EXPECT_EQ(cell(w, 2, 10), QStringLiteral("outside the room"));
}

TEST_F(RoomWindow, ReturnGoesToTheObjectsNameFieldAndEscapeCloses) {
    ::RoomWindow* w = openWithF4();
    ASSERT_NE(w, nullptr);
    w->table().setCurrentCell(0, 1);
    QTest::keyClick(&w->table(), Qt::Key_Down);
    QTest::keyClick(&w->table(), Qt::Key_Down);
    EXPECT_EQ(w->table().currentRow(), 2);
    QTest::keyClick(&w->table(), Qt::Key_Return);
    processEvents();
    // focusWidget() gives the form's own focus child even while another window is active, so the
    // check does not depend on which window the desktop activates.
    EXPECT_EQ(form->focusWidget(), form->Text1[2]);

    // F4 again brings the same window back; Escape closes it.
    QTest::keyClick(form->Text1[2], Qt::Key_F4);
    processEvents();
    // The second F4 must reuse the window, so w still points to the one on show.
    EXPECT_EQ(form->findChildren<::RoomWindow*>().size(), 1);
    EXPECT_TRUE(w->isVisible());
    QTest::keyClick(&w->table(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

}  // namespace
