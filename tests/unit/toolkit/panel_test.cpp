/*
 * Draws panels inside a bare host widget and checks the result by grabbed pixels, by sizes in
 * twips, or by counts that TestProbe reads from inside the panel. Positions go in as twips and
 * come out as pixels at 15 twips each, so the usual 615 by 375 panel is 41 by 25 pixels. The
 * sunken border takes two pixels from each side, and inner sizes and pointer positions are
 * measured inside it. Pixel checks that concern only the drawing therefore switch the border off
 * first.
 */
#include <gtest/gtest.h>

#include <qdrawutil.h>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "grabbed.h"
#include "testprobe.h"
#include "toolkit/colour.h"
#include "toolkit/panel.h"
#include "toolkit/planpalette.h"
#include "toolkit/sunkenedge.h"

namespace {

// Colour values hold red in the low byte and blue in the high one, hence the reversed look.
constexpr ColourValue kRed = 0x0000FF;
constexpr ColourValue kBlue = 0xFF0000;

// At 96 dpi the edge is the classic one, pixel for pixel, in the plan's colours.
TEST(PanelDrawing, TheSunkenEdgeAtScaleOneIsTheClassicTwoPixelEdge) {
    QWidget host;
    Panel panel(&host);
    panel.twips().setGeometry(0, 0, 615, 375);
    panel.setBackgroundColour(kBlue);
    host.show();
    // QImage equality compares the format as well as the pixels, so both images are brought to
    // RGB32.
    const QImage shown = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // At any other ratio the grab would have more pixels than the 41 by 25 reference.
    ASSERT_EQ(shown.devicePixelRatio(), 1);
    QImage classic(41, 25, QImage::Format_RGB32);
    classic.fill(toQColor(kBlue));
    {
        QPainter painter(&classic);
        qDrawWinPanel(&painter, classic.rect(), planPalette(), true);
    }
    EXPECT_EQ(shown, classic);
    EXPECT_EQ(sunkenEdgeDevicePixels(1), 2);
}

TEST(PanelDrawing, EllipseFillsItsCentreAndLeavesTheCorners) {
    QWidget host;
    Panel panel(&host);
    panel.twips().setGeometry(0, 0, 615, 375);
    panel.setBorderStyle(BorderStyle::None);
    panel.setBackgroundColour(kBlue);
    panel.setFillColour(kRed);
    panel.setFillStyle(FillStyle::Solid);
    // Half-axes 292.5 and 172.5: the radius is the horizontal one below aspect 1.
    ASSERT_TRUE(panel.drawEllipse(292.5, 172.5, 292.5, 172.5 / 292.5));
    host.show();
    EXPECT_EQ(grabbedPixel(panel, 19, 11), toQColor(kRed));
    EXPECT_EQ(grabbedPixel(panel, 1, 1), toQColor(kBlue));
    EXPECT_EQ(grabbedPixel(panel, 40, 24), toQColor(kBlue));
    // Above aspect 1 the radius is the vertical half-axis: a tall ellipse.
    panel.clearDrawing();
    // The half-width is 172.5 / 2 = 86.25 twips, or 5.75 pixels around x = 19.5, so column 3 stays
    // background.
    ASSERT_TRUE(panel.drawEllipse(292.5, 172.5, 172.5, 2.0));
    EXPECT_EQ(grabbedPixel(panel, 19, 11), toQColor(kRed));
    EXPECT_EQ(grabbedPixel(panel, 3, 11), toQColor(kBlue));
}

TEST(PanelDrawing, RefusesEllipsesWithoutPositiveHalfAxes) {
    QWidget host;
    Panel panel(&host);
    // NaN is in the table because every ordered comparison with it is false, so a plain test for
    // zero or less would let it through.
    for (auto [radius, aspect] :
         {std::pair{0.0, 1.0}, std::pair{-15.0, 1.0}, std::pair{-15.0, 0.5}, std::pair{10.0, 0.0},
          std::pair{10.0, -1.0}, std::pair{double(NAN), 1.0}}) {
        EXPECT_FALSE(panel.drawEllipse(0, 0, radius, aspect)) << radius << " " << aspect;
    }
    EXPECT_EQ(TestProbe::drawingItemCount(panel), 0);
}

TEST(PanelDrawing, BackgroundColourAndClearEraseTheDrawing) {
    QWidget host;
    Panel panel(&host);
    panel.setTextPosition(100, 200);
    panel.printText(QStringLiteral("Bed"));
    // Printing ends the line: x returns to 0 and y moves down past the text.
    EXPECT_DOUBLE_EQ(TestProbe::currentX(panel), 0);
    EXPECT_GT(TestProbe::currentY(panel), 200);
    EXPECT_EQ(TestProbe::drawingItemCount(panel), 1);
    panel.setBackgroundColour(kRed);
    EXPECT_EQ(TestProbe::drawingItemCount(panel), 0);
    EXPECT_DOUBLE_EQ(TestProbe::currentY(panel), 0);
}

TEST(PanelBorder, SunkenEdgeIsThirtyTwipsASide) {
    QWidget host;
    Panel panel(&host);
    panel.twips().setGeometry(0, 0, 615, 375);
    // 615 - 2 * 30 = 555, and 375 - 2 * 30 = 315.
    EXPECT_DOUBLE_EQ(panel.innerWidth(), 555);
    EXPECT_DOUBLE_EQ(panel.innerHeight(), 315);
    panel.setBorderStyle(BorderStyle::None);
    EXPECT_DOUBLE_EQ(panel.innerWidth(), 615);
    panel.setBorderStyle(BorderStyle::Sunken);
    panel.twips().setGeometry(0, 0, 45, 20);
    // 20 - 60 would be negative; the inner size stops at 0.
    EXPECT_DOUBLE_EQ(panel.innerHeight(), 0);
}

TEST(PanelPointer, ReportsInnerTwipsAndSecondaryPressesOnly) {
    QWidget host;
    Panel panel(&host);
    panel.twips().setGeometry(0, 0, 615, 375);
    host.show();
    std::vector<std::array<double, 4>> presses;
    QObject::connect(&panel, &Panel::mouseDown, [&](int b, int s, double x, double y) {
        presses.push_back({double(b), double(s), x, y});
    });
    QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mousePress(&panel, Qt::RightButton, Qt::ShiftModifier, QPoint(12, 6));
    QTest::mousePress(&panel, Qt::MiddleButton, {}, QPoint(2, 2));
    ASSERT_EQ(presses.size(), 2u);
    // Right button is 2 and Shift is 1; pixel (12, 6) less the 2-pixel border is (10, 4), or (150,
    // 60) twips. The left press before it left no entry.
    EXPECT_EQ(presses[0], (std::array<double, 4>{2, 1, 150, 60}));
    EXPECT_EQ(presses[1], (std::array<double, 4>{4, 0, 0, 0}));
}

}  // namespace
