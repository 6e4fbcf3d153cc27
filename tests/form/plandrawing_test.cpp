/*
 * Checks what ObjRefresh leaves on an object's panel: an ellipse, a bare box or nothing, with the
 * object's name on top when captions are on. The tests set up the panel and the caption mark
 * first, call ObjRefresh, then count the recorded drawing items and, in most tests, compare pixels
 * of a grabbed image. The form's grabx and graby are shared state that an ellipse overwrites and a
 * box leaves alone, so tests give them known values where that matters.
 */
#include <QFontMetrics>
#include <QImage>

#include "formfixture.h"
#include "grabbed.h"
#include "layout/rules/palette.h"
#include "testprobe.h"
#include "toolkit/twips.h"

namespace {

// Gives the opaque form that QImage::pixel returns, so the two can be compared directly.
QRgb rgb(ColourValue colour) {
    return toQColor(colour).rgb();
}

class PlanDrawing : public FormTest {
protected:
    // Object 0 as an ellipse panel the way the shape toggle leaves it: no
    // border, the object's colour in a solid fill, the window's background.
    Panel* ellipsePanel() {
        Panel* panel = form->Picture1[0];
        // The tag decides what ObjRefresh draws: "C" asks for the ellipse, and an empty tag gets
        // neither shape nor caption.
        panel->setTag(QStringLiteral("C"));
        panel->setBorderStyle(BorderStyle::None);
        panel->setFillStyle(FillStyle::Solid);
        panel->setFillColour(InitialPalette[0]);
        // With the window's own colour behind it, the panel's corners outside the ellipse blend
        // into the plan.
        panel->setBackgroundColour(form->clientArea().backgroundColour());
        return panel;
    }
};

TEST_F(PlanDrawing, EllipseFillsThePanelFromItsTopLeftAndLeavesItsCentreInTheGrabPoint) {
    Panel* panel = ellipsePanel();
    // Cleared first, so that the values checked below can only come from ObjRefresh.
    form->grabx = form->graby = 0;
    form->ObjRefresh(0);
    processEvents();

    // Half the size less 15 twips: 615 / 2 - 15 = 292.5 and 375 / 2 - 15 = 172.5.
    EXPECT_DOUBLE_EQ(form->grabx, 292.5);
    EXPECT_DOUBLE_EQ(form->graby, 172.5);
    EXPECT_EQ(TestProbe::drawingItemCount(*panel), 1);

    // 615 x 375 twips is 41 x 25 pixels; half-axes of 292.5 and 172.5 twips
    // reach the left and top edges and end 30 twips (2 pixels) short of the
    // right and bottom ones.
    const QImage image = grabbed(panel);
    ASSERT_EQ(image.size(), QSize(41, 25));
    const QRgb background = rgb(form->clientArea().backgroundColour());
    // The centre in pixels is 292.5 / 15 = 19.5 across and 172.5 / 15 = 11.5 down, which falls in
    // pixel (19, 11).
    EXPECT_EQ(image.pixel(19, 11), rgb(InitialPalette[0])) << "centre";
    EXPECT_EQ(image.pixel(0, 0), background) << "top-left corner";
    EXPECT_EQ(image.pixel(40, 24), background) << "bottom-right corner";
    EXPECT_NE(image.pixel(0, 11), background) << "outline at the left edge";
    EXPECT_NE(image.pixel(19, 0), background) << "outline at the top edge";
    // The ellipse ends at 2 x 292.5 = 585 twips, or 39 pixels, so column 40 stays clear; downwards
    // it ends at 23, clear of row 24.
    EXPECT_EQ(image.pixel(40, 11), background) << "clear of the right edge";
    EXPECT_EQ(image.pixel(19, 24), background) << "clear of the bottom edge";
}

TEST_F(PlanDrawing, BoxShowsOnlyItsBackgroundAndLeavesTheGrabPointAlone) {
    Panel* panel = form->Picture1[3];
    // Leaves one drawing item behind, so a count of 0 shows that the refresh erased it.
    panel->printText(QStringLiteral("stale"));
    form->grabx = 100;
    form->graby = 60;
    form->ObjRefresh(3);
    processEvents();

    EXPECT_EQ(TestProbe::drawingItemCount(*panel), 0);
    EXPECT_DOUBLE_EQ(form->grabx, 100);
    EXPECT_DOUBLE_EQ(form->graby, 60);
    const QImage image = grabbed(panel);
    EXPECT_EQ(image.pixel(20, 12), rgb(InitialPalette[3]));
}

TEST_F(PlanDrawing, PanelWithoutMarkerIsOnlyCleared) {
    Panel* panel = form->Picture1[1];
    panel->setTag(QString());
    panel->printText(QStringLiteral("stale"));
    // Moves the text position off the origin, so that the zeros below prove a reset.
    panel->setTextPosition(90, 45);
    // Captions are on, yet no item may appear: without a tag the name is not printed either.
    form->m_capt->setCheckMark(true);
    form->grabx = 100;

    form->ObjRefresh(1);

    EXPECT_EQ(TestProbe::drawingItemCount(*panel), 0);
    EXPECT_DOUBLE_EQ(TestProbe::currentX(*panel), 0);
    EXPECT_DOUBLE_EQ(TestProbe::currentY(*panel), 0);
    EXPECT_DOUBLE_EQ(form->grabx, 100);
}

// The parameter is true for an ellipse panel and false for a box.
class CaptionTest : public PlanDrawing, public ::testing::WithParamInterface<bool> {};

TEST_P(CaptionTest, NameIsPrintedAtTheTopLeftOnlyWhenCaptionsAreShown) {
    Panel* panel = GetParam() ? ellipsePanel() : form->Picture1[0];
    form->ObjRefresh(0);
    processEvents();
    // The same panel without its caption is the baseline; whatever differs in the second grab must
    // be the letters.
    const QImage without = grabbed(panel);
    EXPECT_EQ(TestProbe::drawingItemCount(*panel), GetParam() ? 1 : 0);

    form->m_capt->setCheckMark(true);
    form->ObjRefresh(0);
    processEvents();
    const QImage with = grabbed(panel);
    EXPECT_EQ(TestProbe::drawingItemCount(*panel), GetParam() ? 2 : 1);

    // The letters change pixels in the first line only; the rest of the
    // panel looks as before.
    const int border = panel->borderStyle() == BorderStyle::Sunken ? 2 : 0;
    const int lineBottom = border + QFontMetrics(panel->font()).height();
    int changedInLine = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y)) continue;
            if (y < lineBottom)
                ++changedInLine;
            else
                ADD_FAILURE() << "pixel changed below the caption at " << x << "," << y;
        }
    }
    // Asks for more than a few stray pixels without tying the test to one font's shapes.
    EXPECT_GT(changedInLine, 10);
    // The caption starts at the inner area's top-left corner.
    bool inkNearCorner = false;
    for (int y = border; y < lineBottom; ++y)
        for (int x = border; x < border + 8; ++x)
            inkNearCorner = inkNearCorner || with.pixel(x, y) != without.pixel(x, y);
    EXPECT_TRUE(inkNearCorner);
}

INSTANTIATE_TEST_SUITE_P(BoxAndEllipse, CaptionTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Ellipse" : "Box"; });

struct SmallEllipse {
    double width, height;
    // Whether the ellipse is expected; the caption is printed either way, so the item count is 2
    // or 1.
    bool drawn;
};

void PrintTo(const SmallEllipse& c, std::ostream* os) {
    *os << c.width << " x " << c.height;
}

class SmallEllipseTest : public PlanDrawing, public ::testing::WithParamInterface<SmallEllipse> {};

// With 30 twips or less inside, a half-axis would be 0 or negative: the panel
// shows its background and caption, and the program carries on.
TEST_P(SmallEllipseTest, TooSmallForAnEllipseDrawsOnlyTheCaption) {
    const SmallEllipse& c = GetParam();
    Panel* panel = ellipsePanel();
    panel->twips().setWidth(c.width);
    panel->twips().setHeight(c.height);
    form->m_capt->setCheckMark(true);

    form->ObjRefresh(0);
    processEvents();

    // The grab point is set even when no ellipse fits, and may then be negative: a panel of 20 by
    // 10 gives -5 and -10.
    EXPECT_DOUBLE_EQ(form->grabx, c.width / 2 - 15);
    EXPECT_DOUBLE_EQ(form->graby, c.height / 2 - 15);
    EXPECT_EQ(TestProbe::drawingItemCount(*panel), c.drawn ? 2 : 1);
    EXPECT_EQ(grabbed(panel).width(), twipsToPixels(c.width));
}

// The limit lies between 30, where 30 / 2 - 15 = 0, and 31, where the half-axis is 0.5 and the
// ellipse is drawn. One short side is enough to prevent it, as in 615 by 30.
INSTANTIATE_TEST_SUITE_P(Table, SmallEllipseTest,
                         ::testing::Values(SmallEllipse{30, 375, false},
                                           SmallEllipse{615, 30, false},
                                           SmallEllipse{20, 10, false}, SmallEllipse{0, 0, false},
                                           SmallEllipse{31, 31, true},
                                           SmallEllipse{60, 375, true}));

}  // namespace
