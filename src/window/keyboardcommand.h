#pragma once

// What a key typed with Alt in the data panel asks of the layout. Each one
// is a single user action, run by Form1::keyboardCommand.
struct KeyboardCommand {
    enum class Kind {
        MoveObject,        // one step in (dx, dy)
        RotateObject,      // as a secondary press on the panel
        ToggleShape,       // box and ellipse, as Shift with a secondary press
        ToggleVisibility,  // as a click on the object's check box
        MoveRoom,          // the room's corner one step in (dx, dy)
        PushToWall,        // flush against the wall that (dx, dy) points at
        Centre,            // between the walls across dx (1) or dy (1)
        TurnInPlace,       // width and depth swapped about the centre
        CopyToHidden,      // into the first hidden object, beside this one
    };
    Kind kind = Kind::MoveObject;
    // The object, counting from 0; unused for the room.
    int object = 0;
    // The direction of a move: -1, 0 or 1 along each axis.
    int dx = 0, dy = 0;
    // Shift held: ten steps at once.
    bool tenSteps = false;
};
