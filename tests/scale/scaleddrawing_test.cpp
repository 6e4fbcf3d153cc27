// Drawing on a scaled screen (run with QT_SCALE_FACTOR at 1.25, 1.5 and 2):
// the sunken edge keeps its 30 twips in device pixels, and one-pixel lines
// are whole device pixels, the grid's fast fill giving the same picture as
// drawing the lines one by one.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineF>
#include <QList>
#include <QWidget>
#include <cmath>

#include "grabbed.h"
#include "layout/rules/palette.h"
#include "toolkit/clientarea.h"
#include "toolkit/panel.h"
#include "toolkit/planpalette.h"
#include "toolkit/sunkenedge.h"
#include "toolkit/twips.h"

namespace {

qreal screenScale() {
    return QWidget().devicePixelRatioF();
}

TEST(ScaledScreen, RunsScaled) {
    const double wanted = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    EXPECT_GT(wanted, 1);
    EXPECT_DOUBLE_EQ(screenScale(), wanted);
}

TEST(ScaledScreen, TheSunkenEdgeIsThirtyTwipsOfDevicePixels) {
    const qreal ratio = screenScale();
    const int expected = static_cast<int>(std::lround(30.0 / 15.0 * ratio));
    EXPECT_EQ(sunkenEdgeDevicePixels(ratio), expected);

    QWidget host;
    Panel panel(&host);
    panel.twips().setGeometry(0, 0, 615, 375);
    panel.setBackgroundColour(InitialPalette[0]);
    host.show();
    const QImage image = grabbed(&panel);
    ASSERT_EQ(image.width(), std::lround(41 * ratio));
    ASSERT_EQ(image.height(), std::lround(25 * ratio));
    const QRgb inside = toQColor(InitialPalette[0]).rgb();
    const int midX = image.width() / 2, midY = image.height() / 2;
    ASSERT_EQ(image.pixel(midX, midY), inside);
    // From each side to the first pixel of the panel's colour.
    const auto edgeFrom = [&](int x, int y, int dx, int dy) {
        int width = 0;
        while (image.pixel(x, y) != inside) {
            ++width;
            x += dx;
            y += dy;
        }
        return width;
    };
    EXPECT_EQ(edgeFrom(0, midY, 1, 0), expected) << "left";
    EXPECT_EQ(edgeFrom(image.width() - 1, midY, -1, 0), expected) << "right";
    EXPECT_EQ(edgeFrom(midX, 0, 0, 1), expected) << "top";
    EXPECT_EQ(edgeFrom(midX, image.height() - 1, 0, -1), expected) << "bottom";
    // Dark above and left, light below and right, in whole device pixels.
    const QPalette& colours = planPalette();
    EXPECT_EQ(image.pixel(0, midY), colours.color(QPalette::Dark).rgb());
    EXPECT_EQ(image.pixel(image.width() - 1, midY), colours.color(QPalette::Light).rgb());
    EXPECT_EQ(image.pixel(expected - 1, midY), colours.color(QPalette::Shadow).rgb());
    EXPECT_EQ(image.pixel(image.width() - expected, midY), colours.color(QPalette::Midlight).rgb());
}

// Grids of a few spacings, plus the odd line that is not straight.
QList<QLineF> gridLines(double spacing, double width, double height) {
    QList<QLineF> lines;
    for (double x = 0; x <= width; x += spacing) lines.append(QLineF(x, 0, x, height));
    for (double y = 0; y <= height; y += spacing) lines.append(QLineF(0, y, width, y));
    return lines;
}

class ScaledGrid : public ::testing::TestWithParam<double> {};

TEST_P(ScaledGrid, TheFastFillGivesTheSamePictureAsLinesOneByOne) {
    constexpr int kWidth = 97, kHeight = 61;  // pixels
    QList<QLineF> lines = gridLines(GetParam(), kWidth * kTwipsPerPixel, kHeight * kTwipsPerPixel);
    lines.append(QLineF(15, 15, 900, 600));
    ClientArea together(nullptr), oneByOne(nullptr);
    for (ClientArea* area : {&together, &oneByOne}) {
        area->resize(kWidth, kHeight);
        area->setBackgroundColour(kWhiteColour);
    }
    together.drawLines(lines);
    for (const QLineF& l : lines) oneByOne.drawLine(l.x1(), l.y1(), l.x2(), l.y2());
    const QImage expected = grabbed(&oneByOne);
    ASSERT_EQ(expected.width(), std::lround(kWidth * screenScale()));
    EXPECT_TRUE(samePicture(grabbed(&together), expected));
}

TEST_P(ScaledGrid, LinesAreWholeDevicePixelsOfInkOnTheBackground) {
    constexpr int kWidth = 97, kHeight = 61;
    const double spacing = GetParam();
    ClientArea area(nullptr);
    area.resize(kWidth, kHeight);
    area.setBackgroundColour(kWhiteColour);
    area.drawLines(gridLines(spacing, kWidth * kTwipsPerPixel, kHeight * kTwipsPerPixel));
    const QImage image = grabbed(&area);
    const qreal ratio = screenScale();
    const QRgb ink = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
    // Every pixel is ink or background: nothing blurred between them.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_TRUE(image.pixel(x, y) == ink || image.pixel(x, y) == white) << x << "," << y;
    // Along a row clear of the horizontal lines, each vertical line is the
    // device pixels of its one pixel: as wide as that pixel at this scale.
    const int pitch = twipsToPixels(spacing);
    if (pitch < 2) return;
    const int row = static_cast<int>(std::lround((pitch / 2 + 0.5) * ratio));
    for (int k = 1; (k + 1) * pitch < kWidth; ++k) {
        const int pixel = k * pitch;
        const int first = static_cast<int>(std::lround(pixel * ratio));
        const int end = static_cast<int>(std::lround((pixel + 1) * ratio));
        EXPECT_EQ(image.pixel(first - 1, row), white) << "before line " << k;
        for (int x = first; x < end; ++x) EXPECT_EQ(image.pixel(x, row), ink) << "line " << k;
        EXPECT_EQ(image.pixel(end, row), white) << "after line " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Spacings, ScaledGrid,
                         ::testing::Values(120.0, 45.0, 30.0, 15.0, 7.0, 1.0));

}  // namespace
