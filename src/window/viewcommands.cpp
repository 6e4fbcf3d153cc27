#include "layout/rules/decimaltext.h"
#include "layout/rules/messages.h"
#include "layout/rules/numbers.h"
#include "toolkit/prompter.h"
#include "window/form1.h"

// The view marks. Each handler turns its own mark over and shows what it now
// says; Grid and Gridrange change only what is drawn, not the layout.

void Form1::m_datavis_Click() {
    LayoutStep step(*this);
    m_datavis->setCheckMark(!m_datavis->checkMark());
    Frame1->setVisible(m_datavis->checkMark());
    changed = true;
}

void Form1::m_capt_Click() {
    LayoutStep step(*this);
    m_capt->setCheckMark(!m_capt->checkMark());
    // Hidden objects too, so that they show the right captions once shown.
    for (int i = 0; i < kObjectCount; ++i) ObjRefresh(i);
    changed = true;
}

void Form1::m_outline_Click() {
    LayoutStep step(*this);
    m_outline->setCheckMark(!m_outline->checkMark());
    for (LineShape* line : {Line1, Line2, Line3, Line4}) line->setVisible(m_outline->checkMark());
    changed = true;
}

void Form1::m_grid_Click() {
    m_grid->setCheckMark(!m_grid->checkMark());
    if (m_grid->checkMark())
        drawgrid();
    else
        clientArea().clearDrawing();  // the grid is all the window draws itself
}

// Asks for the spacing and shows the grid at once, whatever Grid's mark (which
// stays as it is). A cancelled question reads as 0, which draws no grid.
void Form1::m_gridrange_Click() {
    const QString answer = prompter().inputBox(gridSpacingPrompt(), decimalText(gridrange));
    gridrange = lenientNumber(answer);
    clientArea().clearDrawing();
    drawgrid();
}
