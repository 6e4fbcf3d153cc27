// The data panel is opaque: nothing drawn behind it shows through its
// margin, its caption row or the row of the "*" and "/" labels.
#include <QApplication>
#include <QImage>

#include "formfixture.h"
#include "grabbed.h"

namespace {

class DataPanelLook : public FormTest {};

TEST_F(DataPanelLook, NothingBehindItShowsThrough) {
    const QImage alone = grabbed(form->Frame1);
    const QRgb panelColour = form->Frame1->palette().color(QPalette::Window).rgb();
    // The caption row beside the caption shows the panel's colour; inside
    // the frame's line the style may tint it, alike in the margin and in the
    // label row right of "/".
    ASSERT_EQ(alone.pixel(160, 5), panelColour);
    ASSERT_EQ(alone.pixel(66, 245), alone.pixel(3, 150));
    ASSERT_LT(std::abs(qGray(alone.pixel(3, 150)) - qGray(panelColour)), 8);

    // Behind it: the grid at every spacing from ten pixels to below one
    // (which inks every pixel), a wall, the picture and object 0.
    ASSERT_TRUE(form->clientArea().loadPicture(QStringLiteral(KOVELTA_TEST_DATA "/picture.gif")));
    form->roomx = form->Frame1->twips().left() + 150;
    form->Text4_Change();
    form->Picture1[0]->twips().setLeft(form->Frame1->twips().left() + 15);
    form->Picture1[0]->twips().setTop(form->Frame1->twips().top() + 15);
    for (double spacing : {150.0, 45.0, 15.0, 1.0}) {
        form->gridrange = spacing;
        form->clientArea().clearDrawing();
        form->drawgrid();
        processEvents();
        EXPECT_EQ(grabbed(form->Frame1), alone) << "grid spacing " << spacing;
        // Seen in the window itself too: margin, caption row, label row.
        const QImage window = grabbed(&form->clientArea());
        const QPoint corner = form->Frame1->pos();
        for (const QPoint inside : {QPoint(3, 150), QPoint(160, 5), QPoint(66, 245)}) {
            EXPECT_EQ(window.pixel(corner + inside), alone.pixel(inside))
                << "spacing " << spacing << " at " << inside.x() << "," << inside.y();
        }
    }
}

}  // namespace
