/*
 * Brackets a user action between the history's enterAction and leaveAction.
 */
#include "window/layoutstep.h"

#include "window/form1.h"

LayoutStep::LayoutStep(Form1& form) : history_(form.history) {
    history_.enterAction();
}

LayoutStep::~LayoutStep() {
    history_.leaveAction();
}
