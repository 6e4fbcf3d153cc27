#include <QApplication>
#include <QMouseEvent>
#include <algorithm>

#include "formfixture.h"

namespace {

// The label beside the dragged outline tells the left and top the object
// will land at, as the drop then puts it. Positions are twips.
class DragLabel : public FormTest {
protected:
    static QPointF pixels(double x, double y) { return QPointF(x, y) / 15; }

    void send(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button,
              Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, w->mapToGlobal(at), button, buttons, {});
        QApplication::sendEvent(w, &event);
    }

    // Presses the bordered panel at its inner (x, y), as a hover first tells
    // the program, and moves to the client area's (toX, toY).
    void pressAndMove(Panel* panel, double x, double y, double toX, double toY) {
        const QPointF start = pixels(x + Panel::kBorderTwips, y + Panel::kBorderTwips);
        send(panel, QEvent::MouseMove, start, Qt::NoButton, Qt::NoButton);
        send(panel, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        end_ = pixels(toX, toY) - panel->pos();
        send(panel, QEvent::MouseMove, (start + end_) / 2, Qt::NoButton, Qt::LeftButton);
        send(panel, QEvent::MouseMove, end_, Qt::NoButton, Qt::LeftButton);
    }
    void release(Panel* panel) {
        send(panel, QEvent::MouseButtonRelease, end_, Qt::LeftButton, Qt::NoButton);
    }

    // The label's text while it shows, else nothing.
    std::optional<QString> shownLabel() const { return form->clientArea().shownDragLabel(); }

    QPointF end_;
};

struct LabelCase {
    const char* name;
    bool snap;
    double gridrange;
    double toX, toY;  // where the pointer goes, in the client area
    const char* shown;
};

void PrintTo(const LabelCase& c, std::ostream* os) {
    *os << c.name;
}

class DragLabelTable : public DragLabel, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(DragLabelTable, ShowsWhereTheDropPutsTheObject) {
    const LabelCase& c = GetParam();
    form->m_snap->setCheckMark(c.snap);
    form->gridrange = c.gridrange;
    Panel* panel = form->Picture1[0];
    pressAndMove(panel, 100, 60, c.toX, c.toY);
    const std::optional<QString> shown = shownLabel();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(*shown, QString::fromUtf8(c.shown));
    release(panel);
    EXPECT_FALSE(shownLabel().has_value());
    // What the label said is where the object now is, as its fields tell it.
    EXPECT_EQ(QStringLiteral("%1, %2").arg(panel->twips().left()).arg(panel->twips().top()),
              *shown);
}

// The room's walls run from (15, 15) to (3015, 2015) in the default layout.
INSTANTIATE_TEST_SUITE_P(
    Table, DragLabelTable,
    ::testing::Values(LabelCase{"inside_free", false, 120, 900, 500, "770, 410"},
                      LabelCase{"inside_snapped", true, 120, 900, 500, "720, 360"},
                      LabelCase{"snapped_to_75", true, 75, 1234, 987, "1050, 825"},
                      LabelCase{"outside_the_room_free", false, 120, 4500, 2700, "4370, 2610"},
                      LabelCase{"outside_the_room_snapped", true, 120, 4500, 2700, "4320, 2520"},
                      LabelCase{"beyond_the_left_edge", false, 120, 60, 2700, "-70, 2610"},
                      LabelCase{"beyond_the_left_edge_snapped", true, 120, 60, 2700, "0, 2520"}));

TEST_F(DragLabel, OverAnotherPanelShowsWhereThatDropPutsTheObject) {
    for (const bool snap : {false, true}) {
        SCOPED_TRACE(snap);
        form->m_snap->setCheckMark(snap);
        Panel* target = form->Picture1[6];
        target->twips().move(3000, 0);
        Panel* dragged = form->Picture1[0];
        pressAndMove(dragged, 100, 60, 3000 + 30 + 200, 30 + 100);
        EXPECT_EQ(shownLabel(), snap ? QStringLiteral("3000, 0") : QStringLiteral("3100, 40"));
        release(dragged);
        EXPECT_DOUBLE_EQ(dragged->twips().left(), snap ? 3000 : 3100);
    }
}

TEST_F(DragLabel, OverTheDataPanelWhereADropMovesNothingShowsNone) {
    Panel* panel = form->Picture1[0];
    const QPointF frame = form->Frame1->geometry().center() * 15;
    pressAndMove(panel, 100, 60, frame.x(), frame.y());
    EXPECT_FALSE(shownLabel().has_value());
    release(panel);
}

// The outline and the label are one pair of widgets for every drag: no drag
// makes or destroys a widget, in the client area or the window. (Which of
// them lies above the other while hidden is nothing anyone sees.)
TEST_F(DragLabel, EveryDragReusesTheSameOutlineAndLabel) {
    Panel* panel = form->Picture1[0];
    const auto sorted = [](QList<QWidget*> widgets) {
        std::sort(widgets.begin(), widgets.end());
        return widgets;
    };
    const auto widgets = [&] {
        return sorted(form->clientArea().findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    };
    const auto windowWidgets = [&] {
        return sorted(form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    };
    const QList<QWidget*> atRest = widgets();
    const QList<QWidget*> windowAtRest = windowWidgets();
    pressAndMove(panel, 100, 60, 900, 500);
    release(panel);
    EXPECT_EQ(widgets(), atRest);
    EXPECT_EQ(windowWidgets(), windowAtRest);
    pressAndMove(panel, 100, 60, 1900, 500);
    EXPECT_EQ(shownLabel(), QStringLiteral("1770, 410"));
    release(panel);
    EXPECT_EQ(windowWidgets(), windowAtRest);
    EXPECT_EQ(widgets(), atRest);
}

}  // namespace
