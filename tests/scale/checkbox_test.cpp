// The visibility check boxes on a scaled screen (run with QT_SCALE_FACTOR at
// 1.25, 1.5 and 2): the drawn box fills the control's whole area in device
// pixels, and a click on its outermost pixels toggles it.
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

}  // namespace
