#pragma once

#include <QPointF>

class Form1;

// One drag step as a user makes it on object `index`: the pointer comes to
// rest over the panel, the primary button goes down (the drag starts and
// passes over the panel itself), the pointer moves across the background in
// two moves, and the button comes up there: the panel is dropped, moved and
// redrawn. Then the window repaints. Successive steps drop the panel on two
// places of the background in turn, so every step moves it.
void dragStep(Form1& form, int index, int step);

// Where step `step` leaves the panel's top-left corner: the drop point less
// the grab point (100, 60) and the 30-twip border.
QPointF dropCorner(int step);
