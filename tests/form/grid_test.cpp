#include <QImage>
#include <QTest>
#include <cfloat>
#include <limits>

#include "formfixture.h"
#include "grabbed.h"
#include "testprobe.h"
#include "toolkit/twips.h"

namespace {

// A stretch of the default window's background that no panel, wall or data
// panel covers (pixels): right of the room, below the object rows, left of
// the data panel.
const QRect kOpenGround(210, 140, 140, 210);

class Grid : public FormTest {
protected:
    QImage plan() { return grabbed(&form->clientArea()); }
    QRgb ink() const { return toQColor(kButtonTextColour).rgb(); }

    // The grid as the plain loops draw it, a line for every position.
    void drawNaively(double g) {
        ClientArea& area = form->clientArea();
        const double w = form->clientWidth(), h = form->clientHeight();
        for (double x = 0; x <= w; x += g) area.drawLine(x, 0, x, h);
        for (double y = 0; y <= h; y += g) area.drawLine(0, y, w, y);
    }
};

TEST_F(Grid, LinesFallEverySpacingAcrossTheWholeArea) {
    ASSERT_DOUBLE_EQ(form->gridrange, 120);
    form->drawgrid();
    const QImage image = plan();

    // 120 twips are 8 pixels.
    const int row = kOpenGround.top() + 5, column = kOpenGround.left() + 3;
    for (int x = kOpenGround.left(); x <= kOpenGround.right(); ++x)
        EXPECT_EQ(image.pixel(x, row) == ink(), x % 8 == 0) << "x " << x;
    for (int y = kOpenGround.top(); y <= kOpenGround.bottom(); ++y)
        EXPECT_EQ(image.pixel(column, y) == ink(), y % 8 == 0) << "y " << y;
    // The lines run to the area's far right, past the data panel.
    EXPECT_EQ(image.pixel(536, row), ink());
    EXPECT_NE(image.pixel(535, row), ink());
}

class GridSpacingTest : public Grid, public ::testing::WithParamInterface<double> {};

// Each spacing here is exact in binary, so the plain loops' running sums are
// exact too and the two drawings must match pixel for pixel.
TEST_P(GridSpacingTest, LooksExactlyLikeALineForEveryPosition) {
    const QImage blank = plan();
    form->gridrange = GetParam();
    form->drawgrid();
    const QImage drawn = plan();
    form->clientArea().clearDrawing();
    drawNaively(GetParam());
    const QImage expected = plan();

    EXPECT_NE(drawn, blank);
    EXPECT_EQ(drawn, expected);
}

INSTANTIATE_TEST_SUITE_P(Table, GridSpacingTest,
                         ::testing::Values(120.0, 22.5, 15.0, 14.75, 7.5, 7.0, 1.5, 10000.0));

class TinyGridTest : public Grid, public ::testing::WithParamInterface<double> {};

// Spacings far below a pixel put a line on every pixel, without stepping
// through each position.
TEST_P(TinyGridTest, CoversEveryPixel) {
    form->gridrange = GetParam();
    form->drawgrid();
    const QImage image = plan();
    for (int y = kOpenGround.top(); y <= kOpenGround.bottom(); ++y)
        for (int x = kOpenGround.left(); x <= kOpenGround.right(); ++x)
            ASSERT_EQ(image.pixel(x, y), ink()) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Table, TinyGridTest,
                         ::testing::Values(0.001, 1e-9, 1e-300,
                                           std::numeric_limits<double>::denorm_min()));

class NoGridTest : public Grid, public ::testing::WithParamInterface<double> {};

// Zero has no second position to step to, and a negative spacing runs away
// from the area: neither draws anything, nor erases what is there.
TEST_P(NoGridTest, DrawsNothing) {
    form->drawgrid();
    const QImage before = plan();
    form->gridrange = GetParam();
    form->drawgrid();
    EXPECT_EQ(plan(), before);

    form->clientArea().clearDrawing();
    form->drawgrid();
    EXPECT_FALSE(TestProbe::hasDrawing(form->clientArea()));
}

INSTANTIATE_TEST_SUITE_P(Table, NoGridTest, ::testing::Values(0.0, -0.0, -120.0, -0.001, -DBL_MAX));

TEST_F(Grid, DrawsOverWhatIsThereWithoutClearing) {
    form->drawgrid();
    form->gridrange = 90;  // 6 pixels
    form->drawgrid();
    const QImage image = plan();
    const int row = kOpenGround.top() + 1;
    EXPECT_EQ(image.pixel(224, row), ink()) << "a line of the first grid";
    EXPECT_EQ(image.pixel(222, row), ink()) << "a line of the second grid";
    EXPECT_NE(image.pixel(221, row), ink()) << "between the lines";
}

class ResizeTest : public Grid, public ::testing::WithParamInterface<bool> {};

TEST_P(ResizeTest, ResizingDrawsTheGridAgainOnlyWhenItIsShown) {
    const bool shown = GetParam();
    form->m_grid->setCheckMark(shown);
    form->drawgrid();
    form->gridrange = 90;  // a second spacing tells the redrawn lines apart

    form->setClientSize(9000, 6000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->clientHeight() == 6000; }));
    processEvents();
    const QImage image = plan();

    // In the newly uncovered strip below the old area, and over the old lines.
    const int oldRow = kOpenGround.top() + 1, newRow = 380;
    EXPECT_EQ(image.pixel(222, newRow) == ink(), shown) << "new grid, new area";
    EXPECT_EQ(image.pixel(222, oldRow) == ink(), shown) << "new grid over the old";
    EXPECT_EQ(image.pixel(224, oldRow), ink()) << "the old lines stay";
    EXPECT_NE(image.pixel(221, oldRow), ink());
}

INSTANTIATE_TEST_SUITE_P(GridShownOrNot, ResizeTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Shown" : "NotShown"; });

}  // namespace
