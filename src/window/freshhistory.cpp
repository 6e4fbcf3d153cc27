/*
 * Opens a history action and closes it afresh at scope exit, early returns included.
 */
#include "window/freshhistory.h"

#include "window/form1.h"

FreshHistory::FreshHistory(Form1& form) : history_(form.history) {
    history_.enterAction();
}

FreshHistory::~FreshHistory() {
    history_.leaveActionAfresh();
}
