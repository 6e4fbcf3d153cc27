#pragma once

class Form1;
class UndoHistory;

// New and Load put a layout of their own in place of the one before: one
// undo step, which gives the old layout back, and the layout they leave is
// the one on disk.
class ReplacingStep {
public:
    explicit ReplacingStep(Form1& form);
    ~ReplacingStep();
    ReplacingStep(const ReplacingStep&) = delete;
    ReplacingStep& operator=(const ReplacingStep&) = delete;

private:
    UndoHistory& history_;
};
