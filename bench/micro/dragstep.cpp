/*
 * Plays one drag as pointer events and computes where the panel's corner should end up, both from
 * the same drop point, so a benchmark can check its last step.
 */
#include "dragstep.h"

#include "benchform.h"
#include "pointer.h"
#include "window/form1.h"

namespace {

// Both on the background, clear of the data panel and the other objects.
QPointF dropPoint(int step) {
    return step % 2 == 0 ? QPointF(900, 500) : QPointF(2400, 1500);
}

}  // namespace

QPointF dropCorner(int step) {
    // Step 0 drops at (900, 500), so the corner lands on (770, 410).
    return dropPoint(step) - QPointF(100 + 30, 60 + 30);
}

void dragStep(Form1& form, int index, int step) {
    const double toX = dropPoint(step).x();
    const double toY = dropPoint(step).y();
    Panel& panel = *form.Picture1[index];
    pointer::hover(panel, 100, 60);
    pointer::press(panel, 100, 60);
    pointer::dragTo(panel, (panel.twips().left() + toX) / 2, (panel.twips().top() + toY) / 2);
    pointer::dragTo(panel, toX, toY);
    pointer::release(panel, toX, toY);
    BenchForm::processEvents();
}
