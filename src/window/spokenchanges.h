#pragma once

// After a keyboard command, an undo or a redo, a screen reader hears the
// focused field's description (its object's shape and place, or the room's)
// at once, without being asked: Orca 43 speaks a notification that shows.
// Does nothing while no screen reader listens.
void speakFocusedDescription();
