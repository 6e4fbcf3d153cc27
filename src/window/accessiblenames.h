#pragma once

class Form1;

// Gives every control of the data panel, and every object panel, a name of
// its own for screen readers, in the program's language: what the control
// holds, and for an object its number and, once it has one, its own name.
// The object's names follow its name and size from then on.
void nameControlsForScreenReaders(Form1& form);
