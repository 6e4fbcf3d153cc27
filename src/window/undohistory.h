#pragma once

#include <QObject>
#include <QPointer>
#include <QUndoStack>
#include <memory>

#include "window/layoutsnapshot.h"

class Form1;
class QWidget;

// One history of the whole layout. Each step holds the layout as it was
// before and after one user action; undo and redo put a snapshot back
// through the controls and handlers (restoreLayout), so nothing needs an
// inverse of its own and nothing can be forgotten. A step is pushed only when
// the layout differs from the last recorded state, so an action that changed
// nothing (a drop where the panel lay) adds none.
//
// Typing in one field is one step until the focus leaves it or another kind
// of step comes between. New and Load are steps too, after which the layout
// is the one last loaded. Back at the state last saved or loaded, `changed`
// is cleared; any other undo or redo sets it.
class UndoHistory : public QObject {
    Q_OBJECT
public:
    // The steps kept; the oldest go first. A step that moves one panel costs
    // about a snapshot's numbers, so the whole history stays in a few MB.
    static constexpr int kStepLimit = 1000;

    explicit UndoHistory(Form1& form);

    // Forgets every step; the layout as it is now is where undo stops, and
    // is the one on disk. For start-up.
    void restart();
    // The layout as it is now is the one on disk.
    void markSaved();
    // Whether the layout as it is now is the one last saved or loaded, as far
    // as the steps tell (`changed` says the rest).
    bool atSavedLayout() const { return stack_.isClean(); }

    void undo();
    void redo();

    // While an action runs, the steps its handlers would record are one.
    void enterAction();
    bool inAction() const { return depth_ > 0; }
    void leaveAction();
    // Ends an action that puts a layout of its own in place of the one
    // before (New, Load): one step, and the layout it leaves is the one on
    // disk.
    void leaveActionReplacing();
    // Records what the last user action changed, if anything.
    void record();

    // Ctrl+Z, and Ctrl+Shift+Z or Ctrl+Y, wherever the focus is in the window,
    // the text fields included (their own text undo gives way); and the
    // fields' typing, recorded once each edit has run its change handler.
    void watch(QWidget& window);

signals:
    // A user action, an undo or redo, or a save has ended: the layout, and
    // whether it is the one on disk, may differ from what they were.
    void settled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Read by the tests alone (tests/support/testprobe.h).
    friend struct TestProbe;
    const QUndoStack& steps() const { return stack_; }

    friend class LayoutCommand;
    void push(const QObject* typedIn);
    void apply(const std::shared_ptr<const LayoutSnapshot>& to, QWidget* focus);
    void recordTyping(const QObject* field);
    void afterUndoOrRedo();
    bool busy() const;

    Form1& form_;
    QUndoStack stack_;
    std::shared_ptr<const LayoutSnapshot> current_;
    int depth_ = 0;
    bool applying_ = false;
    // Edits typed in one field merge while this stays the same.
    int typingSession_ = 0;
    const QObject* editedField_ = nullptr;
    // Where the keyboard was when the current action began (undofocus.h).
    QPointer<QWidget> focusAtStart_;
};
