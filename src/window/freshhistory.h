#pragma once

class Form1;
class UndoHistory;

// New and Load: what they do is no step, and the history starts again from
// the layout they leave.
class FreshHistory {
public:
    explicit FreshHistory(Form1& form);
    ~FreshHistory();
    FreshHistory(const FreshHistory&) = delete;
    FreshHistory& operator=(const FreshHistory&) = delete;

private:
    UndoHistory& history_;
};
