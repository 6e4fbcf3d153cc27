#pragma once

class Form1;
class UndoHistory;

// Makes the user action it spans one undo step: handlers that call one
// another record once, when the outermost one ends.
class LayoutStep {
public:
    explicit LayoutStep(Form1& form);
    ~LayoutStep();
    LayoutStep(const LayoutStep&) = delete;
    LayoutStep& operator=(const LayoutStep&) = delete;

private:
    UndoHistory& history_;
};
