/*
 * Sends real mouse events to the form's panels and checks how size, shape marker, colours and
 * drawing respond. A table of button and modifier combinations covers which presses rotate, switch
 * shape or only redraw, and the single tests follow one effect in depth. They compare three views
 * of a panel: the text fields, the panel's own properties and the pixels of a grabbed image. The
 * last test separates the primary button, which drags, from the others.
 */
#include <QImage>
#include <QTest>

#include "formfixture.h"
#include "layout/rules/palette.h"
#include "testprobe.h"

namespace {

// Converts to the opaque QRgb form that QImage::pixel() returns, so grabbed pixels can be compared
// with == directly.
QRgb rgb(ColourValue colour) {
    return toQColor(colour).rgb();
}

class PanelPress : public FormTest {
protected:
    // Clicks at pixel (10, 10), which lies inside a 615 x 375 panel (41 x 25 pixels at 15 twips
    // each) and still inside it after a rotation to 25 x 41. Pending events are handled before
    // returning, so callers can check results at once.
    void press(int i, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mousePress(form->Picture1[i], button, modifiers, QPoint(10, 10));
        QTest::mouseRelease(form->Picture1[i], button, modifiers, QPoint(10, 10));
        processEvents();
    }
};

struct PressCase {
    const char* name;
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    const char* width;   // width text afterwards, from 615 x 375
    const char* height;  // height text afterwards
    const char* marker;  // shape marker afterwards, from a box
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failures instead of its raw bytes.
void PrintTo(const PressCase& c, std::ostream* os) {
    *os << c.name;
}

class PressTest : public PanelPress, public ::testing::WithParamInterface<PressCase> {};

// Only a secondary press alone rotates, and only with Shift alone it switches
// the shape; every press redraws the panel (erasing anything else drawn on
// it) and marks the layout modified.
TEST_P(PressTest, RotatesTogglesOrOnlyRedraws) {
    const PressCase& c = GetParam();
    Panel* panel = form->Picture1[4];
    // Printed twice on purpose: two stale items differ from both valid results, 0 for a box and 1
    // for an ellipse, so a skipped redraw cannot pass as either.
    panel->printText(QStringLiteral("stale"));
    panel->printText(QStringLiteral("stale"));
    // Printing must not have marked the layout, or the final check on changed would prove nothing
    // about the press.
    ASSERT_FALSE(form->changed);

    press(4, c.button, c.modifiers);

    EXPECT_EQ(form->Text2[4]->text(), QString::fromLatin1(c.width));
    EXPECT_EQ(form->Text3[4]->text(), QString::fromLatin1(c.height));
    // Ties the panel to its fields: after a plain secondary press the text "375" must also be a
    // width of 375 twips.
    EXPECT_DOUBLE_EQ(panel->twips().width(), form->Text2[4]->text().toDouble());
    EXPECT_DOUBLE_EQ(panel->twips().height(), form->Text3[4]->text().toDouble());
    EXPECT_EQ(panel->tag(), QString::fromLatin1(c.marker));
    EXPECT_EQ(TestProbe::drawingItemCount(*panel), panel->tag() == u"C" ? 1 : 0) << "redrawn";
    EXPECT_TRUE(form->changed);
}

// Only the first two rows change anything. The Ctrl and Alt rows show that modifiers must match
// exactly: Ctrl+Shift neither rotates nor switches the shape.
INSTANTIATE_TEST_SUITE_P(
    Table, PressTest,
    ::testing::Values(
        PressCase{"Secondary", Qt::RightButton, {}, "375", "615", "B"},
        PressCase{"ShiftSecondary", Qt::RightButton, Qt::ShiftModifier, "615", "375", "C"},
        PressCase{"Middle", Qt::MiddleButton, {}, "615", "375", "B"},
        PressCase{"ShiftMiddle", Qt::MiddleButton, Qt::ShiftModifier, "615", "375", "B"},
        PressCase{"CtrlSecondary", Qt::RightButton, Qt::ControlModifier, "615", "375", "B"},
        PressCase{"AltSecondary", Qt::RightButton, Qt::AltModifier, "615", "375", "B"},
        PressCase{"CtrlShiftSecondary", Qt::RightButton, Qt::ControlModifier | Qt::ShiftModifier,
                  "615", "375", "B"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelPress, RotatingTwiceRestoresTheSize) {
    press(0, Qt::RightButton);
    press(0, Qt::RightButton);
    EXPECT_EQ(form->Text2[0]->text(), QStringLiteral("615"));
    EXPECT_EQ(form->Text3[0]->text(), QStringLiteral("375"));
    EXPECT_DOUBLE_EQ(form->Picture1[0]->twips().width(), 615);
    EXPECT_DOUBLE_EQ(form->Picture1[0]->twips().height(), 375);
}

// The swap exchanges strings without parsing them, so "abc" ends up in the height field. The
// height was already 61.5 from the earlier edit and stays so, because "abc" gives no number to
// replace it.
TEST_F(PanelPress, RotatingSwapsTheTextsAsTheyAre) {
    form->Text2[0]->setText(QStringLiteral("abc"));
    form->Text3[0]->setText(QStringLiteral("61.5"));
    press(0, Qt::RightButton);
    EXPECT_EQ(form->Text2[0]->text(), QStringLiteral("61.5"));
    EXPECT_EQ(form->Text3[0]->text(), QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(form->Picture1[0]->twips().width(), 61.5);
    EXPECT_DOUBLE_EQ(form->Picture1[0]->twips().height(), 61.5) << "keeps its last valid height";
}

// The object's colour moves into the fill when it becomes an ellipse, on the
// window's background colour, and back into the background as a box.
TEST_F(PanelPress, ShapeToggleThereAndBack) {
    Panel* panel = form->Picture1[2];
    const ColourValue colour = InitialPalette[2];

    press(2, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(panel->tag(), QStringLiteral("C"));
    EXPECT_EQ(panel->borderStyle(), BorderStyle::None);
    EXPECT_EQ(panel->fillColour(), colour);
    EXPECT_EQ(panel->fillStyle(), FillStyle::Solid);
    EXPECT_EQ(panel->backgroundColour(), form->clientArea().backgroundColour());
    EXPECT_EQ(form->Text1[2]->backgroundColour(), colour) << "the colour of record stays";
    // Half of the size less 30 twips: (615 - 30) / 2 = 292.5 and, in the next line, (375 - 30) / 2
    // = 172.5.
    EXPECT_DOUBLE_EQ(form->grabx, 292.5);
    EXPECT_DOUBLE_EQ(form->graby, 172.5);

    QImage image = panel->grab().toImage();
    // 292.5 / 15 = 19.5 and 172.5 / 15 = 11.5, hence pixel (19, 11). The corner pixel lies outside
    // the ellipse and shows the background.
    EXPECT_EQ(image.pixel(19, 11), rgb(colour)) << "ellipse centre";
    EXPECT_EQ(image.pixel(0, 0), rgb(form->clientArea().backgroundColour())) << "corner";

    press(2, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(panel->tag(), QStringLiteral("B"));
    EXPECT_EQ(panel->borderStyle(), BorderStyle::Sunken);
    EXPECT_EQ(panel->backgroundColour(), colour);
    EXPECT_EQ(panel->fillColour(), colour);
    EXPECT_EQ(TestProbe::drawingItemCount(*panel), 0);

    image = panel->grab().toImage();
    EXPECT_EQ(image.pixel(20, 12), rgb(colour)) << "box inside";
    EXPECT_NE(image.pixel(0, 0), rgb(colour)) << "border";
}

TEST_F(PanelPress, EllipseTakesTheWindowsCurrentBackground) {
    // Changed before the press, so a background remembered from start-up would fail the check.
    form->clientArea().setBackgroundColour(kWhiteColour);
    press(5, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(form->Picture1[5]->backgroundColour(), kWhiteColour);
    EXPECT_EQ(form->Picture1[5]->fillColour(), InitialPalette[5]);
}

TEST_F(PanelPress, PanelWithoutMarkerBecomesABox) {
    Panel* panel = form->Picture1[1];
    panel->setTag(QString());
    panel->setBorderStyle(BorderStyle::None);
    // The fill gets another object's palette entry, which shows that the new box takes its
    // background from the fill and not from the panel's own entry, InitialPalette[1].
    panel->setFillColour(InitialPalette[7]);

    press(1, Qt::RightButton, Qt::ShiftModifier);

    EXPECT_EQ(panel->tag(), QStringLiteral("B"));
    EXPECT_EQ(panel->borderStyle(), BorderStyle::Sunken);
    EXPECT_EQ(panel->backgroundColour(), InitialPalette[7]);
}

// The primary button belongs to dragging: its press starts a drag and does
// not redraw the panel as a press would (the drop at the release does).
TEST_F(PanelPress, PrimaryPressDoesNotReachThePressHandler) {
    form->Picture1[3]->printText(QStringLiteral("stale"));
    // Does not use press(), since the checks on the running drag have to come between press and
    // release.
    QTest::mousePress(form->Picture1[3], Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(TestProbe::drawingItemCount(*form->Picture1[3]), 1);
    EXPECT_EQ(form->clientArea().draggedPanel(), form->Picture1[3]);
    QTest::mouseRelease(form->Picture1[3], Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(form->clientArea().draggedPanel(), nullptr);
    EXPECT_EQ(TestProbe::drawingItemCount(*form->Picture1[3]), 0);
}

}  // namespace
