#include "window/form1.h"

// The data panel keeps a 100-twip margin from the client area's lower right
// corner; nothing keeps it inside a small window. A shown grid reaches into
// any newly uncovered area, as if drawn again over the old lines.
void Form1::Form_Resize() {
    Frame1->twips().move(clientWidth() - Frame1->twips().width() - kFrameMargin,
                         clientHeight() - Frame1->twips().height() - kFrameMargin);
    if (m_grid->checkMark()) extendGrid();
}

namespace {

void selectAll(TextField* field) {
    field->setSelection(0, field->text().size());
}

}  // namespace

void Form1::Text1_GotFocus(int Index) {
    selectAll(Text1[Index]);
}
void Form1::Text2_GotFocus(int Index) {
    selectAll(Text2[Index]);
}
void Form1::Text3_GotFocus(int Index) {
    selectAll(Text3[Index]);
}
void Form1::Text4_GotFocus() {
    selectAll(Text4);
}
void Form1::Text5_GotFocus() {
    selectAll(Text5);
}
