#pragma once

class Form1;

// Gives every control of the data panel, and every object panel, a name of
// its own for screen readers, in the user's language: what the control
// holds, and for an object its number and, once it has one, its own name.
// An object's panel, and the description of its fields, also say its shape,
// where it is and its size; the room's fields describe the room.
void nameControlsForScreenReaders(Form1& form);

// Brings object `index`'s names and descriptions up to date after a change;
// Qt tells screen readers of each text that changed.
void describeObjectForScreenReaders(Form1& form, int index);
// The same for the room's fields.
void describeRoomForScreenReaders(Form1& form);

// Keeps the object's names up to date as its panel moves, resizes, shows or
// hides, however that came about.
void followPanelsForScreenReaders(Form1& form);
