/*
 * Keeps one history action open for its lifetime, closing it as a replacement.
 */
#include "window/replacingstep.h"

#include "window/form1.h"

ReplacingStep::ReplacingStep(Form1& form) : history_(form.history) {
    history_.enterAction();
}

ReplacingStep::~ReplacingStep() {
    history_.leaveActionReplacing();
}
