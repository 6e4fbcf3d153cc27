#include "window/form1.h"
#include "window/layoutsnapshot.h"

namespace {

// A text set only where it differs, as setting the same text would run
// nothing anyway; the caret of a field that keeps its text stays where it is.
void restoreText(TextField* field, const QString& text) {
    if (field->text() != text) field->setText(text);
}

// The view marks go through their menu handlers, which keep the data panel,
// the walls and the captions in step with the marks.
void restoreViewMarks(Form1& form, const LayoutSnapshot& now, const LayoutSnapshot& to) {
    if (now.capt != to.capt) form.m_capt_Click();
    if (now.datavis != to.datavis) form.m_datavis_Click();
    if (now.outline != to.outline) form.m_outline_Click();
}

// A new background colour erases the window's drawing; a grid that is shown
// is drawn again, as the user sees it whenever the window is redrawn.
void restoreWindow(Form1& form, const LayoutSnapshot& now, const LayoutSnapshot& to) {
    if (now.windowColour != to.windowColour) {
        form.clientArea().setBackgroundColour(to.windowColour);
        if (form.m_grid->checkMark()) form.drawgrid();
    }
    if (now.pict != to.pict || now.picpath != to.picpath || now.picture != to.picture) {
        form.m_pict->setCheckMark(to.pict);
        form.picpath = to.picpath;
        form.clientArea().setPicture(to.picture);
    }
}

void restoreRoom(Form1& form, const LayoutSnapshot& now, const LayoutSnapshot& to) {
    form.roomx = to.roomx;
    form.roomy = to.roomy;
    restoreText(form.Text7, to.roomName);
    restoreText(form.Text4, to.roomWidth);
    restoreText(form.Text5, to.roomHeight);
    // A corner moved back with the sizes unchanged still needs its walls.
    if (now.roomx != to.roomx || now.roomy != to.roomy) {
        form.Text4_Change();
        form.Text5_Change();
    }
}

// The panel's own appearance (a new background erases its drawing), before
// the size handlers redraw it.
void restoreAppearance(Panel& panel, const ObjectSnapshot& now, const ObjectSnapshot& to) {
    panel.setTag(to.marker);
    panel.setFillColour(to.fill);
    panel.setFillStyle(to.fillStyle);
    if (now.border != to.border) panel.setBorderStyle(to.border);
    if (now.background != to.background) panel.setBackgroundColour(to.background);
}

// The appearance first, so that the size handlers redraw the right shape;
// then the panel's own geometry, which a size text that is no number does
// not give back by itself.
void restoreObject(Form1& form, int i, const ObjectSnapshot& now, const ObjectSnapshot& to) {
    Panel& panel = *form.Picture1[i];
    restoreText(form.Text1[i], to.name);
    form.Text1[i]->setBackgroundColour(to.colour);
    restoreAppearance(panel, now, to);
    restoreText(form.Text2[i], to.width);
    restoreText(form.Text3[i], to.height);
    panel.twips().setGeometry(to.left, to.top, to.panelWidth, to.panelHeight);
    form.Check1[i]->setValue(to.visibility);
    form.ObjRefresh(i);
}

QWidget* stackedWidget(Form1& form, int id) {
    if (id == LayoutSnapshot::kFrame) return form.Frame1;
    return form.Picture1[id];
}

}  // namespace

void restoreLayout(Form1& form, const LayoutSnapshot& to) {
    const LayoutSnapshot now = captureLayout(form);
    restoreViewMarks(form, now, to);
    restoreWindow(form, now, to);
    if (now.roomName != to.roomName || now.roomWidth != to.roomWidth ||
        now.roomHeight != to.roomHeight || now.roomx != to.roomx || now.roomy != to.roomy)
        restoreRoom(form, now, to);
    for (int i = 0; i < kObjectCount; ++i)
        if (now.objects[i] != to.objects[i]) restoreObject(form, i, now.objects[i], to.objects[i]);
    // Raised from back to front, each comes in front of those before it.
    if (now.stacking != to.stacking)
        for (int id : to.stacking) stackedWidget(form, id)->raise();
}
