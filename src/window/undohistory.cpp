#include "window/undohistory.h"

#include <QApplication>

#include "window/form1.h"
#include "window/spokenchanges.h"
#include "window/undofocus.h"

namespace {

// Steps typed into a field merge; other steps never do.
constexpr int kTypingId = 1;

}  // namespace

// Holds the layout before and after one step. The state after is already on
// screen when the step is pushed, so the first redo has nothing to do.
class LayoutCommand : public QUndoCommand {
public:
    LayoutCommand(UndoHistory& history, std::shared_ptr<const LayoutSnapshot> before,
                  std::shared_ptr<const LayoutSnapshot> after, const QObject* typedIn, int session,
                  QWidget* focusBefore, QWidget* focusAfter)
        : history_(history),
          before_(std::move(before)),
          after_(std::move(after)),
          typedIn_(typedIn),
          session_(session),
          focusBefore_(focusBefore),
          focusAfter_(focusAfter) {}

    int id() const override { return typedIn_ ? kTypingId : -1; }

    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const LayoutCommand*>(other);
        if (next->typedIn_ != typedIn_ || next->session_ != session_) return false;
        after_ = next->after_;
        // Typed back to what it was: the step is dropped.
        setObsolete(*after_ == *before_);
        return true;
    }

    // The keyboard goes back to where it was before or after the step, so
    // that the next key acts on the object the step changed.
    void undo() override { history_.apply(before_, focusBefore_); }
    void redo() override {
        if (pushed_) history_.apply(after_, focusAfter_);
        pushed_ = true;
    }

private:
    UndoHistory& history_;
    std::shared_ptr<const LayoutSnapshot> before_, after_;
    const QObject* typedIn_;
    int session_;
    QPointer<QWidget> focusBefore_, focusAfter_;
    bool pushed_ = false;
};

UndoHistory::UndoHistory(Form1& form) : form_(form) {
    stack_.setUndoLimit(kStepLimit);
}

void UndoHistory::restart() {
    stack_.clear();
    current_ = std::make_shared<const LayoutSnapshot>(captureLayout(form_));
    ++typingSession_;
    emit settled();
}

void UndoHistory::markSaved() {
    // A change no action recorded yet is saved with the rest: a step.
    if (depth_ == 0) push(nullptr);
    stack_.setClean();
    emit settled();
}

void UndoHistory::enterAction() {
    if (depth_++ == 0) focusAtStart_ = QApplication::focusWidget();
}

void UndoHistory::leaveAction() {
    if (--depth_ == 0) record();
}

// Like any other step, one that left the layout as it was is not pushed;
// either way the layout is the one on disk afterwards.
void UndoHistory::leaveActionReplacing() {
    if (--depth_ > 0) return;
    push(nullptr);
    stack_.setClean();
    emit settled();
}

void UndoHistory::record() {
    if (depth_ == 0) {
        push(nullptr);
        emit settled();
    }
}

void UndoHistory::recordTyping(const QObject* field) {
    if (depth_ == 0) {
        push(field);
        emit settled();
    }
}

void UndoHistory::push(const QObject* typedIn) {
    if (!current_ || applying_) return;
    auto now = std::make_shared<const LayoutSnapshot>(captureLayout(form_));
    if (*now == *current_) return;
    // Anything but typing ends the typing before it.
    if (!typedIn) ++typingSession_;
    QWidget* focus = QApplication::focusWidget();
    QWidget* focusBefore = focusAtStart_ ? focusAtStart_.data() : focus;
    focusAtStart_ = nullptr;
    stack_.push(
        new LayoutCommand(*this, current_, now, typedIn, typingSession_, focusBefore, focus));
    current_ = std::move(now);
}

void UndoHistory::apply(const std::shared_ptr<const LayoutSnapshot>& to, QWidget* focus) {
    applying_ = true;
    restoreLayout(form_, *to);
    applying_ = false;
    returnFocusAfterUndo(form_, focus);
    speakFocusedDescription();
    // Kept shared with the step when the controls took it as it was.
    auto now = captureLayout(form_);
    current_ = now == *to ? to : std::make_shared<const LayoutSnapshot>(std::move(now));
}

// While a panel is dragged the layout stays as it is: the drop is still to
// come, and would land on a layout the user no longer sees. Nor does an
// action waiting on a question have its layout changed under it.
bool UndoHistory::busy() const {
    return depth_ > 0 || form_.clientArea().draggedPanel() != nullptr;
}

void UndoHistory::undo() {
    if (busy()) return;
    // A change that no action recorded yet is a step of its own, undone first.
    record();
    if (!stack_.canUndo()) return;
    stack_.undo();
    afterUndoOrRedo();
}

void UndoHistory::redo() {
    if (busy()) return;
    record();
    if (!stack_.canRedo()) return;
    stack_.redo();
    afterUndoOrRedo();
}

void UndoHistory::afterUndoOrRedo() {
    form_.changed = !stack_.isClean();
    ++typingSession_;
    emit settled();
}
