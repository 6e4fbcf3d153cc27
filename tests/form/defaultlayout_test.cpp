/*
 * Compares a freshly started window with fixed numbers: its size, the objects' places and colours,
 * the room, the view marks and the stacking order. Positions are in twips, 15 to a pixel, and many
 * expected values are written as the sum they come from. The later tests change one input, such as
 * a room size text, the window's size or the program folder, and check what is worked out from it.
 * Each test runs on a window of its own, so those changes do not carry over.
 */
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <vector>

#include "formfixture.h"
#include "layout/rules/palette.h"

namespace {

using DefaultLayout = FormTest;

// The two forms of the client size agree at 15 twips to a pixel: 8055 / 15 = 537 and 5385 / 15 =
// 359.
TEST_F(DefaultLayout, WindowHasItsCaptionAndClientSize) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Kovelta"));
    EXPECT_DOUBLE_EQ(form->clientWidth(), 8055);
    EXPECT_DOUBLE_EQ(form->clientHeight(), 5385);
    EXPECT_EQ(form->clientArea().size(), QSize(537, 359));
    EXPECT_FALSE(form->windowIcon().isNull());
    // On an icon without sizes, value(0) gives an invalid QSize, so the comparison fails instead
    // of reading past the end of the list.
    EXPECT_EQ(form->windowIcon().availableSizes().value(0), QSize(32, 32));
}

TEST_F(DefaultLayout, ObjectsFillTwoRowsAgainstTheRightEdge) {
    for (int i = 0; i < Form1::kObjectCount; ++i) {
        SCOPED_TRACE(i);
        // The column, counted from the right edge. Object 0 is at 8055 - 615 = 7440 and object 5
        // at 4365; object 6 starts again at 7440, one row down at top 375.
        const int k = i % 6;
        const Panel* panel = form->Picture1[i];
        EXPECT_DOUBLE_EQ(panel->twips().left(), 8055 - (k + 1) * 615);
        EXPECT_DOUBLE_EQ(panel->twips().top(), i < 6 ? 0 : 375);
        EXPECT_DOUBLE_EQ(panel->twips().width(), 615);
        EXPECT_DOUBLE_EQ(panel->twips().height(), 375);
        EXPECT_EQ(panel->backgroundColour(), InitialPalette[i]);
        EXPECT_EQ(panel->fillColour(), InitialPalette[i]);
        EXPECT_EQ(form->Text1[i]->backgroundColour(), InitialPalette[i]);
        EXPECT_EQ(panel->tag(), QStringLiteral("B"));
        EXPECT_EQ(panel->borderStyle(), BorderStyle::Sunken);
        EXPECT_EQ(panel->fillStyle(), FillStyle::Transparent);
        EXPECT_EQ(form->Text1[i]->text(), QStringLiteral("Object"));
        EXPECT_EQ(form->Text2[i]->text(), QStringLiteral("615"));
        EXPECT_EQ(form->Text3[i]->text(), QStringLiteral("375"));
        EXPECT_EQ(form->Check1[i]->value(), 1);
        EXPECT_TRUE(panel->isVisible());
    }
    EXPECT_DOUBLE_EQ(form->Picture1[0]->twips().left(), 7440);
    EXPECT_DOUBLE_EQ(form->Picture1[5]->twips().left(), 8055 - 6 * 615);
}

// Red is in the lowest byte and blue in the highest of the three: 12640511 is 0xC0E0FF, which
// gives red 255, green 224, blue 192. Reading it the other way round would swap red and blue.
TEST_F(DefaultLayout, PaletteHoldsTheObjectColours) {
    const std::array<ColourValue, 12> decimal = {12640511, 8438015, 33023, 16576, 16512, 4210816,
                                                 12648447, 8454143, 65535, 49344, 32896, 16448};
    EXPECT_EQ(InitialPalette, decimal);
    EXPECT_EQ(toQColor(InitialPalette[0]), QColor(255, 224, 192));
    EXPECT_EQ(toQColor(InitialPalette[5]), QColor(128, 64, 64));
}

// The number in the room's name varies, so any from 0 to 99 passes, but without a leading zero:
// Room7 matches and Room07 does not.
TEST_F(DefaultLayout, RoomAndViewDefaults) {
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Room([0-9]|[1-9][0-9])$"))
                    .match(form->Text7->text())
                    .hasMatch())
        << form->Text7->text().toStdString();
    EXPECT_EQ(form->Text4->text(), QStringLiteral("3000"));
    EXPECT_EQ(form->Text5->text(), QStringLiteral("2000"));
    EXPECT_DOUBLE_EQ(form->roomx, 15);
    EXPECT_DOUBLE_EQ(form->roomy, 15);
    EXPECT_TRUE(form->m_datavis->checkMark());
    EXPECT_FALSE(form->m_capt->checkMark());
    EXPECT_TRUE(form->m_outline->checkMark());
    EXPECT_FALSE(form->m_pict->checkMark());
    EXPECT_FALSE(form->m_grid->checkMark());
    EXPECT_FALSE(form->m_snap->checkMark());
    EXPECT_TRUE(form->picpath.isEmpty());
    EXPECT_DOUBLE_EQ(form->gridrange, 120);
    // Filling the fields at start must not leave the layout marked as modified.
    EXPECT_FALSE(form->changed);
    EXPECT_FALSE(form->printmodeused);
    EXPECT_EQ(form->clientArea().backgroundColour(), kButtonFaceColour);
    EXPECT_EQ(form->Text6->text(), QStringLiteral("2"));
    EXPECT_TRUE(form->Option1->isChecked());
    EXPECT_FALSE(form->Option2->isChecked());
}

// The corner (15, 15) plus the size 3000 x 2000 gives 3015 and 2015. The ends are compared in
// order, so a wall drawn the other way round fails too: the top one runs from right to left.
TEST_F(DefaultLayout, OutlineIsTheRoomRectangle) {
    struct Expected {
        LineShape* line;
        double x1, y1, x2, y2;
    };
    const Expected walls[] = {
        {form->Line1, 3015, 15, 3015, 2015},  // right
        {form->Line2, 3015, 2015, 15, 2015},  // bottom
        {form->Line3, 15, 15, 15, 2015},      // left
        {form->Line4, 3015, 15, 15, 15},      // top
    };
    for (const auto& w : walls) {
        EXPECT_DOUBLE_EQ(w.line->x1(), w.x1);
        EXPECT_DOUBLE_EQ(w.line->y1(), w.y1);
        EXPECT_DOUBLE_EQ(w.line->x2(), w.x2);
        EXPECT_DOUBLE_EQ(w.line->y2(), w.y2);
        EXPECT_TRUE(w.line->isVisible());
    }
}

TEST_F(DefaultLayout, RoomSizeTextsMoveTheWalls) {
    // Text that is no number counts as a width of 0.
    form->Text4->setText(QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(form->Line1->x1(), form->Line3->x1());  // right wall on the left wall
    EXPECT_TRUE(form->changed);
    // A negative depth is used as it is: 15 - 500 = -485.
    form->Text5->setText(QStringLiteral("-500"));
    EXPECT_DOUBLE_EQ(form->Line2->y1(), -485);  // above the top wall, nothing clamps it
    EXPECT_DOUBLE_EQ(form->Line4->y1(), 15);
}

TEST_F(DefaultLayout, DataPanelKeepsItsMarginFromTheLowerRightCorner) {
    EXPECT_DOUBLE_EQ(form->Frame1->twips().left(), 8055 - 2535 - 100);
    EXPECT_DOUBLE_EQ(form->Frame1->twips().top(), 5385 - 3975 - 100);

    // A window smaller than the data panel puts it partly outside.
    form->resize(100, 100 + (form->height() - form->clientArea().height()));
    // The panel is moved by the resize handler, which has to run before the positions are read.
    processEvents();
    // The client area is now 100 pixels, or 1500 twips, each way, so left becomes -1135 and top
    // -2575.
    EXPECT_DOUBLE_EQ(form->Frame1->twips().left(), 1500 - 2535 - 100);
    EXPECT_DOUBLE_EQ(form->Frame1->twips().top(), 1500 - 3975 - 100);
    EXPECT_LT(form->Frame1->x(), 0);
}

TEST_F(DefaultLayout, StackingOrderPutsTheDataPanelBehindPanelsOneToEleven) {
    // Children paint in list order, the last one in front. The plan's
    // controls are the children the pointer can press: the drag's outline and
    // label, hidden until a drag, are not among them.
    QList<QWidget*> expected{form->Picture1[0], form->Frame1};
    for (int i = 1; i < Form1::kObjectCount; ++i) expected.append(form->Picture1[i]);
    QList<QWidget*> actual;
    for (QObject* child : form->clientArea().children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && !w->testAttribute(Qt::WA_TransparentForMouseEvents)) actual.append(w);
    }
    EXPECT_EQ(actual, expected);
}

// A folder given with or without a closing slash leads to the same path, and the root stays "/"
// instead of becoming "//".
TEST_F(DefaultLayout, ProgramFolderEndsInOneSeparator) {
    EXPECT_EQ(form->apppath, folder());
    // Only a folder this user can write to is the save folder, so the cases
    // are writable folders: one deeper down, and the root folder when it is
    // writable (as root, which is how CI runs).
    const QString deeper = folder_.path() + QStringLiteral("/opt/kovelta");
    ASSERT_TRUE(QDir().mkpath(deeper));
    std::vector<std::pair<QString, QString>> cases{
        {deeper, deeper + QLatin1Char('/')},
        {deeper + QLatin1Char('/'), deeper + QLatin1Char('/')}};
    if (QFileInfo(QStringLiteral("/")).isWritable())
        cases.emplace_back(QStringLiteral("/"), QStringLiteral("/"));
    for (const auto& [given, expected] : cases) {
        Platform p(given, QString());
        Form1 other(prompter, *printer, p);
        EXPECT_EQ(other.apppath, expected) << given.toStdString();
    }
}

}  // namespace
