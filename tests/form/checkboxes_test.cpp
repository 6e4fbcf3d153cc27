// The visibility check boxes at the data panel's scale (the scaled screens
// are in tests/scale): each lies where the panel's table puts it, 255 x 255
// twips (255 x 225 for objects 0, 4 and 8), its square drawn over all of that,
// and a click anywhere on it, near its edges too, toggles it.
#include <QImage>

#include "checkboxprobe.h"
#include "formfixture.h"
#include "grabbed.h"

namespace {

class CheckBoxes : public FormTest {
protected:
    // The box's area in the data panel, in pixels, as the table gives it.
    static QRect tableArea(int i) {
        const bool shorter = i == 0 || i == 4 || i == 8;
        return QRect(2160 / 15, (600 + 240 * i) / 15, 255 / 15, (shorter ? 225 : 255) / 15);
    }
    // What of the box shows: the next row's box lies in front of its last row.
    static QRect shownArea(int i) {
        QRect area = tableArea(i);
        if (i + 1 < Form1::kObjectCount)
            area = area.intersected(QRect(0, 0, 1000, tableArea(i + 1).top()));
        return area;
    }
};

TEST_F(CheckBoxes, LieWhereTheTableSaysAndAreDrawnOverAllOfIt) {
    const QImage panel = grabbed(form->Frame1);
    for (int i = 0; i < Form1::kObjectCount; ++i) {
        SCOPED_TRACE(testing::Message() << "Check1(" << i << ")");
        EXPECT_EQ(form->Check1[i]->geometry(), tableArea(i));
        // Between the height field and the box: the panel's own colour.
        const QColor background = panel.pixelColor(tableArea(i).left() - 3, tableArea(i).top() + 5);
        EXPECT_TRUE(drawnBoxFills(panel, shownArea(i), background));
    }
}

TEST_F(CheckBoxes, AClickNearEachEdgeToggles) {
    for (int i = 0; i < Form1::kObjectCount; ++i) {
        CheckBox* box = form->Check1[i];
        int expected = box->value();
        for (const QPoint near : edgePoints(shownArea(i).translated(-tableArea(i).topLeft()), 1)) {
            SCOPED_TRACE(testing::Message()
                         << "Check1(" << i << ") at " << near.x() << "," << near.y());
            EXPECT_EQ(clickThrough(*form->Frame1, box->mapToParent(near)), box);
            expected = 1 - expected;
            EXPECT_EQ(box->value(), expected);
        }
    }
}

}  // namespace
