#include "window/form1.h"

// Redraws an object's panel: a box is its background and border alone, an
// ellipse is drawn on the panel's background; either may carry the object's
// name as a caption at the top-left corner. A panel with no shape marker yet
// (before the first init) is only cleared.
void Form1::ObjRefresh(int ind) {
    Panel* panel = Picture1[ind];
    panel->clearDrawing();
    const QString marker = panel->tag();
    if (marker == u"C") {
        // The centre goes into the grab point on purpose: a drop that follows
        // without the pointer passing over a panel again uses it. The
        // half-axes stop 15 twips short of half the inner size, so the
        // ellipse touches the left and top edges and keeps 30 twips clear of
        // the right and bottom ones.
        grabx = panel->innerWidth() / 2 - 15;
        graby = panel->innerHeight() / 2 - 15;
        // A panel 30 twips or less inside has no room for an ellipse; it then
        // shows its background alone rather than a degenerate shape.
        if (grabx > 0 && graby > 0) {
            const double aspect = graby / grabx;
            const double radius = grabx > graby ? grabx : graby;
            panel->drawEllipse(grabx, graby, radius, aspect);
        }
        panel->setTextPosition(0, 0);
    } else if (marker != u"B") {
        return;
    }
    if (m_capt->checkMark()) panel->printText(Text1[ind]->text());
}
