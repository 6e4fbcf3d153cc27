#pragma once

#include <QPointF>

class Panel;
class QWidget;

// Pointer gestures sent as real mouse events to the real controls, as a user
// makes them. Positions are twips: inside a panel's inner area, or in the
// client area.
namespace pointer {

// The pointer comes to rest over (x, y) of the panel's inner area.
void hover(Panel& panel, double x, double y);

// Presses the primary button at the panel's inner (x, y): the drag starts.
void press(Panel& panel, double x, double y);
// With the button held, the pointer moves to the client area's (x, y).
void dragTo(Panel& panel, double x, double y);
// The button comes up at the client area's (x, y): the panel is dropped.
void release(Panel& panel, double x, double y);

}  // namespace pointer
