#pragma once

class Form1;
class QWidget;

// After an undo or redo, the keyboard goes back to the data panel's field
// `field` (where it was around the step), so the next key acts on the object
// the step changed rather than wherever Qt moved the focus when a field was
// hidden. A field of an object that is hidden now gives way to the object's
// check box, which holds the focus while it is hidden. Anything that is not a
// field of the data panel, or a field that cannot be reached (the data panel
// hidden), leaves the focus as it is.
void returnFocusAfterUndo(Form1& form, QWidget* field);
