#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include "grabbed.h"
#include "toolkit/clientarea.h"
#include "toolkit/frame.h"
#include "toolkit/panel.h"

namespace {

struct Drop {
    QObject* target;
    Panel* source;
    double x, y;
};

// A client area with two panels and a frame, recording every drop and pass.
class PanelDragTest : public ::testing::Test {
protected:
    void SetUp() override {
        area.resize(400, 300);
        a.twips().setGeometry(150, 150, 615, 375);          // pixels (10,10) 41 x 25
        b.twips().setGeometry(1500, 1500, 615, 375);        // pixels (100,100)
        frame.twips().setGeometry(3000, 3000, 1500, 1200);  // pixels (200,200)
        for (Panel* p : {&a, &b}) {
            QObject::connect(p, &Panel::dragDrop, [this, p](Panel* s, double x, double y) {
                drops.push_back({p, s, x, y});
            });
            QObject::connect(p, &Panel::dragOver, [this, p](Panel*, double, double, int state) {
                passes.emplace_back(p, state);
            });
        }
        QObject::connect(&area, &ClientArea::dragDrop, [this](Panel* s, double x, double y) {
            drops.push_back({&area, s, x, y});
        });
        QObject::connect(&a, &Panel::mouseMove, [this] { ++moves; });
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    }

    // The pointer stays grabbed by the pressed panel, so every event of the
    // drag goes to `a`, at positions in its own pixels.
    void press(QPoint at) { QTest::mousePress(&a, Qt::LeftButton, {}, at); }
    void moveTo(QPoint areaPixels) { QTest::mouseMove(&a, areaPixels - a.pos()); }
    void release(QPoint areaPixels) {
        QTest::mouseRelease(&a, Qt::LeftButton, {}, areaPixels - a.pos());
    }
    QWidget* outline() const {
        for (QObject* child : area.children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (w && w->testAttribute(Qt::WA_TransparentForMouseEvents) && w->isVisible()) return w;
        }
        return nullptr;
    }

    ClientArea area{nullptr};
    Panel a{&area};
    Panel b{&area};
    Frame frame{&area};
    std::vector<Drop> drops;
    std::vector<std::pair<Panel*, int>> passes;
    int moves = 0;
};

TEST_F(PanelDragTest, AClickDropsThePanelOnItself) {
    press(QPoint(7, 5));
    release(QPoint(17, 15));
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].target, &a);
    EXPECT_EQ(drops[0].source, &a);
    EXPECT_DOUBLE_EQ(drops[0].x, (7 - 2) * 15);  // inside the 2-pixel border
    EXPECT_DOUBLE_EQ(drops[0].y, (5 - 2) * 15);
    ASSERT_FALSE(passes.empty());
    EXPECT_EQ(passes.front(), std::make_pair(&a, 0));  // the press is a pass over it
    EXPECT_EQ(area.draggedPanel(), nullptr);
}

TEST_F(PanelDragTest, DropsOnTheBackgroundInAreaTwips) {
    press(QPoint(7, 5));
    const int movesBeforeDrag = moves;
    moveTo(QPoint(60, 40));
    moveTo(QPoint(70, 200));
    release(QPoint(70, 200));
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].target, &area);
    EXPECT_DOUBLE_EQ(drops[0].x, 70 * 15);
    EXPECT_DOUBLE_EQ(drops[0].y, 200 * 15);
    EXPECT_DOUBLE_EQ(a.twips().left(), 150);  // the drop handler moves it, not the drag
    EXPECT_EQ(moves, movesBeforeDrag);        // no pointer moves while dragged
}

TEST_F(PanelDragTest, PassesOverAndDropsOnAnotherPanel) {
    press(QPoint(7, 5));
    moveTo(QPoint(60, 40));
    moveTo(QPoint(105, 110));
    moveTo(QPoint(106, 111));
    release(QPoint(106, 111));
    const std::vector<std::pair<Panel*, int>> expected{{&a, 0}, {&a, 1}, {&b, 0}, {&b, 2}};
    EXPECT_EQ(passes, expected);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].target, &b);
    EXPECT_EQ(drops[0].source, &a);
    EXPECT_DOUBLE_EQ(drops[0].x, (6 - 2) * 15);
    EXPECT_DOUBLE_EQ(drops[0].y, (11 - 2) * 15);
}

TEST_F(PanelDragTest, TheOutlineFollowsAtTheGrabOffset) {
    press(QPoint(7, 5));
    ASSERT_NE(outline(), nullptr);
    EXPECT_EQ(outline()->geometry(), a.geometry());
    moveTo(QPoint(150, 80));
    EXPECT_EQ(outline()->geometry(), QRect(QPoint(143, 75), a.size()));
    release(QPoint(150, 80));
    EXPECT_EQ(outline(), nullptr);
}

// What the dashed outline of a rectangle looks like over what lies under it:
// a one-pixel white line under black dashes, from the rectangle's corner on,
// cut off at the area's edges.
QImage withOutline(QImage under, const QRect& outline) {
    QPainter painter(&under);
    const QRect edge = outline.adjusted(0, 0, -1, -1);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(edge);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawRect(edge);
    return under;
}

// What the screen shows during a drag: the outline at each place the pointer
// takes it, over the background, its own panel and another one, whole or cut
// off by the area's edges, and after the drop the area as it was.
TEST_F(PanelDragTest, TheScreenShowsTheDashedOutlineOverWhatLiesUnderIt) {
    const QImage atRest = shownOnScreen(&area);
    press(QPoint(7, 5));
    EXPECT_EQ(shownOnScreen(&area), withOutline(atRest, a.geometry()));
    const QPoint grab = QPoint(7, 5) + a.pos();
    for (QPoint to : {QPoint(60, 40), QPoint(61, 40), QPoint(108, 107), QPoint(390, 80),
                      QPoint(200, 295), QPoint(3, 2), QPoint(150, 80)}) {
        SCOPED_TRACE(::testing::Message() << to.x() << ", " << to.y());
        moveTo(to);
        const QRect outline(a.pos() + to - grab, a.size());
        EXPECT_EQ(shownOnScreen(&area), withOutline(atRest, outline));
    }
    QTest::keyClick(&area, Qt::Key_Escape);
    EXPECT_EQ(shownOnScreen(&area), atRest);
    press(QPoint(7, 5));
    moveTo(QPoint(70, 200));
    release(QPoint(70, 200));  // a drop on the background moves nothing here
    EXPECT_EQ(shownOnScreen(&area), atRest);
}

TEST_F(PanelDragTest, DropsOnTheFrameOrOutsideDoNothing) {
    for (QPoint at : {QPoint(250, 250), QPoint(500, 100), QPoint(-20, 10)}) {
        press(QPoint(7, 5));
        moveTo(at);
        release(at);
    }
    EXPECT_TRUE(drops.empty());
}

TEST_F(PanelDragTest, EscapeCancelsAndTheReleaseDropsNothing) {
    press(QPoint(7, 5));
    moveTo(QPoint(70, 200));
    QTest::keyClick(&area, Qt::Key_Escape);
    EXPECT_EQ(outline(), nullptr);
    release(QPoint(70, 200));
    EXPECT_TRUE(drops.empty());
    EXPECT_DOUBLE_EQ(a.twips().left(), 150);
    // The next press starts a fresh drag.
    press(QPoint(7, 5));
    release(QPoint(70, 200));
    EXPECT_EQ(drops.size(), 1u);
}

TEST_F(PanelDragTest, APressNeverSeenMovingIsReportedAsAMoveFirst) {
    std::vector<QPointF> seen;
    QObject::connect(&a, &Panel::mouseMove,
                     [&](int, int, double x, double y) { seen.emplace_back(x, y); });
    QTest::mouseMove(&a, QPoint(7, 5));
    QTest::mousePress(&a, Qt::RightButton, {}, QPoint(7, 5));  // already seen there
    QTest::mouseRelease(&a, Qt::RightButton, {}, QPoint(7, 5));
    press(QPoint(12, 9));  // arrives without a move
    release(QPoint(12, 9));
    const std::vector<QPointF> expected{{75, 45}, {150, 105}};
    EXPECT_EQ(seen, expected);
}

TEST_F(PanelDragTest, AMoveWithTheButtonUpEndsALostDrag) {
    press(QPoint(7, 5));
    QMouseEvent lost(QEvent::MouseMove, QPointF(60, 40), a.mapToGlobal(QPointF(60, 40)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&a, &lost);
    EXPECT_EQ(area.draggedPanel(), nullptr);
    EXPECT_EQ(outline(), nullptr);
    EXPECT_TRUE(drops.empty());
}

TEST_F(PanelDragTest, HidingTheDraggedPanelCancels) {
    press(QPoint(7, 5));
    moveTo(QPoint(70, 200));
    a.hide();
    EXPECT_EQ(area.draggedPanel(), nullptr);
    EXPECT_EQ(outline(), nullptr);
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(60, 190), a.mapToGlobal(QPointF(60, 190)),
                   Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&a, &up);
    EXPECT_TRUE(drops.empty());
}

TEST_F(PanelDragTest, DestroyingTheDraggedPanelCancels) {
    auto* doomed = new Panel(&area);
    doomed->twips().setGeometry(4500, 150, 615, 375);  // pixels (300,10)
    doomed->show();
    QTest::mousePress(doomed, Qt::LeftButton, {}, QPoint(7, 5));
    ASSERT_EQ(area.draggedPanel(), doomed);
    delete doomed;
    EXPECT_EQ(area.draggedPanel(), nullptr);
    EXPECT_EQ(outline(), nullptr);
    // The drag is over: a new one starts and drops as usual.
    press(QPoint(7, 5));
    release(QPoint(70, 200));
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].target, &area);
}

}  // namespace
