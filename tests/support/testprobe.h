#pragma once

#include <QUndoStack>

#include "toolkit/clientarea.h"
#include "toolkit/panel.h"
#include "window/undohistory.h"

// What the tests read of the controls' own state and that nothing in the
// program reads: the classes keep it private and give it to this probe.
struct TestProbe {
    static bool hasPicture(const ClientArea& area) { return area.hasPicture(); }
    static bool hasDrawing(const ClientArea& area) { return area.hasDrawing(); }
    static double currentX(const Panel& panel) { return panel.currentX(); }
    static double currentY(const Panel& panel) { return panel.currentY(); }
    static int drawingItemCount(const Panel& panel) { return panel.drawingItemCount(); }
    static const QUndoStack& steps(const UndoHistory& history) { return history.steps(); }
};
