// The visibility check boxes on a scaled screen (run with QT_SCALE_FACTOR at
// 1.25, 1.5 and 2): the drawn box fills the control's whole area in device
// pixels, and a click on any of its device pixels that shows toggles it.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>
#include <cmath>

#include "checkboxprobe.h"
#include "grabbed.h"
#include "toolkit/checkbox.h"

namespace {

struct BoxSize {
    double widthTwips, heightTwips;
};

class ScaledCheckBox : public ::testing::TestWithParam<BoxSize> {};

TEST_P(ScaledCheckBox, FillsItsAreaAndTakesClicksToItsEdges) {
    const BoxSize size = GetParam();
    QWidget host;
    host.setAutoFillBackground(true);
    host.resize(200, 100);
    CheckBox box(&host);
    box.twips().setGeometry(2160, 615, size.widthTwips, size.heightTwips);
    box.setValue(1);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));

    const qreal ratio = host.devicePixelRatioF();
    // At 15 twips per pixel the width 255 gives 17 pixels, and the heights 255 and 225 give 17 and
    // 15.
    const QSize logical(std::lround(size.widthTwips / 15), std::lround(size.heightTwips / 15));
    ASSERT_EQ(box.size(), logical);
    const QImage image = grabbed(&host);
    // Each edge is scaled and rounded by itself, not the size. At 1.25 a box 17 high runs from 41
    // * 1.25, rounded to 51, up to 58 * 1.25, rounded to 73: 22 device pixels, where 17 * 1.25
    // would round to 21. The -1 is there because QRect's second corner is inclusive.
    const QRect device(QPoint(std::lround(144 * ratio), std::lround(41 * ratio)),
                       QPoint(std::lround((144 + logical.width()) * ratio) - 1,
                              std::lround((41 + logical.height()) * ratio) - 1));
    EXPECT_TRUE(drawnBoxFills(image, device, host.palette().color(QPalette::Window)));

    int expected = 1;
    // The box starts at 1, so the four corner clicks must give 0, 1, 0, 1; a missed click fails
    // its own step.
    for (const QPoint corner : edgePoints(box.rect())) {
        EXPECT_EQ(clickThrough(host, box.mapToParent(corner)), &box);
        expected = 1 - expected;
        EXPECT_EQ(box.value(), expected) << "click at " << corner.x() << "," << corner.y();
    }
}

INSTANTIATE_TEST_SUITE_P(BothSizes, ScaledCheckBox,
                         ::testing::Values(BoxSize{255, 255}, BoxSize{255, 225}),
                         [](const auto& info) {
                             // Both widths are equal, so the height alone keeps the test names
                             // distinct.
                             return "Height" + std::to_string(int(info.param.heightTwips));
                         });

// Two rows of the data panel's boxes, Check1(3) and Check1(4), the lower in
// front of the upper's last row, each clicked on single device pixels as the
// window system reports them: each pixel of a drawn square that shows, its
// outermost ones too, toggles its own box, and the pixels around them none.
TEST(ScaledCheckBoxes, EveryShownDevicePixelTogglesItsOwnBox) {
    QWidget host;
    host.setAutoFillBackground(true);
    host.resize(200, 140);
    CheckBox upper(&host);
    upper.twips().setGeometry(2160, 1320, 255, 255);
    CheckBox lower(&host);
    lower.twips().setGeometry(2160, 1560, 255, 225);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));

    // Device pixel edges of the squares: logical 144..160 across, the upper
    // down 88..104 (its last row behind the lower), the lower 104..118.
    const qreal ratio = host.devicePixelRatioF();
    const auto device = [ratio](int logical) { return int(std::lround(logical * ratio)); };
    const int left = device(144), right = device(161) - 1, across = (left + right) / 2;
    const int top = device(88), upperLast = device(104) - 1, lowerTop = device(104),
              lowerLast = device(119) - 1, down = (top + upperLast) / 2;
    struct Pixel {
        const char* where;
        QPoint pixel;
        CheckBox* toggles;
    };
    const Pixel pixels[] = {
        {"the upper's left column", {left, down}, &upper},
        {"the upper's right column", {right, down}, &upper},
        {"the upper's top row", {across, top}, &upper},
        {"the upper's last row that shows", {across, upperLast}, &upper},
        {"the upper's top right corner", {right, top}, &upper},
        {"the upper's bottom right corner", {right, upperLast}, &upper},
        {"the lower's top row", {across, lowerTop}, &lower},
        {"the lower's bottom right corner", {right, lowerLast}, &lower},
        {"left of the squares", {left - 1, down}, nullptr},
        {"right of the squares", {right + 1, down}, nullptr},
        {"above the upper", {across, top - 1}, nullptr},
        {"below the lower", {across, lowerLast + 1}, nullptr},
    };
    const QColor background = host.palette().color(QPalette::Window);
    const QImage image = grabbed(&host);
    for (const Pixel& p : pixels) {
        SCOPED_TRACE(testing::Message()
                     << p.where << ", device pixel " << p.pixel.x() << "," << p.pixel.y());
        // The test's own geometry: a pixel said to be a square's is drawn.
        EXPECT_EQ(image.pixelColor(p.pixel) != background, p.toggles != nullptr);
        const int upperBefore = upper.value(), lowerBefore = lower.value();
        clickDevicePixel(host, p.pixel);
        EXPECT_EQ(upper.value(), p.toggles == &upper ? 1 - upperBefore : upperBefore);
        EXPECT_EQ(lower.value(), p.toggles == &lower ? 1 - lowerBefore : lowerBefore);
    }
}

}  // namespace
