/*
 * Reads the whole layout out of the form's controls into one plain value that can be compared and
 * kept. captureLayout takes the room's fields, the marks and the window's picture itself, and
 * leaves each object to captureObject and the drawing order to captureStacking. The form is only
 * read here; putting a snapshot back is restoreLayout's part.
 */
#include "window/layoutsnapshot.h"

#include "window/form1.h"

namespace {

ObjectSnapshot captureObject(const Form1& form, int i) {
    const Panel& panel = *form.Picture1[i];
    ObjectSnapshot o;
    o.name = form.Text1[i]->text();
    o.width = form.Text2[i]->text();
    o.height = form.Text3[i]->text();
    o.visibility = form.Check1[i]->value();
    o.left = panel.twips().left();
    o.top = panel.twips().top();
    o.panelWidth = panel.twips().width();
    o.panelHeight = panel.twips().height();
    o.marker = panel.tag();
    // The object's own colour sits on its name field; the panel's colours are taken separately,
    // since print mode turns only those white.
    o.colour = form.Text1[i]->backgroundColour();
    o.background = panel.backgroundColour();
    o.fill = panel.fillColour();
    o.fillStyle = panel.fillStyle();
    o.border = panel.borderStyle();
    return o;
}

LayoutSnapshot::Stacking captureStacking(const Form1& form) {
    LayoutSnapshot::Stacking order{};
    std::size_t next = 0;
    // Qt lists child widgets in stacking order, the front one last, so the order of this walk is
    // the result. Children that are neither the frame nor an object's panel take no slot.
    for (const QObject* child : form.clientArea().children()) {
        if (child == form.Frame1) {
            order[next++] = LayoutSnapshot::kFrame;
            continue;
        }
        for (int i = 0; i < kObjectCount; ++i)
            if (child == form.Picture1[i]) order[next++] = i;
    }
    return order;
}

}  // namespace

LayoutSnapshot captureLayout(const Form1& form) {
    LayoutSnapshot s;
    s.roomName = form.Text7->text();
    s.roomWidth = form.Text4->text();
    s.roomHeight = form.Text5->text();
    s.roomx = form.roomx;
    s.roomy = form.roomy;
    for (int i = 0; i < kObjectCount; ++i) s.objects[i] = captureObject(form, i);
    s.stacking = captureStacking(form);
    s.datavis = form.m_datavis->checkMark();
    s.capt = form.m_capt->checkMark();
    s.outline = form.m_outline->checkMark();
    s.pict = form.m_pict->checkMark();
    s.picpath = form.picpath;
    s.picture = form.clientArea().picture();
    s.windowColour = form.clientArea().backgroundColour();
    return s;
}
