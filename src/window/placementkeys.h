#pragma once

#include <optional>

#include "window/keyboardcommand.h"

// The keys, typed with Alt alone in an object's name, width or height field,
// that place the object exactly: Alt+Home, Alt+End, Alt+Page Up and
// Alt+Page Down put it flush against the left, right, top and bottom wall;
// Alt+C and Alt+M centre it between the left and right walls or the top and
// bottom ones; Alt+T turns it about its centre; Alt+D copies it into the
// first hidden object. Alt+J, Alt+L, Alt+I and Alt+K move it ten steps left,
// right, up and down, as Alt+Shift with an arrow does, for desktops that keep
// Alt+Shift with an arrow for themselves (openbox's default bindings).
std::optional<KeyboardCommand> placementCommand(int key, int object);

// Alt+J, Alt+L, Alt+I, Alt+K in the room's fields: ten steps of its corner.
std::optional<KeyboardCommand> roomPlacementCommand(int key);
