#include <QApplication>

#include "toolkit/shiftstate.h"
#include "window/accessiblenames.h"
#include "window/form1.h"
#include "window/spokenchanges.h"

namespace {

// The focus stays with the object: on its check box while its fields are
// hidden, back in its name field once they show again.
void toggleVisibility(Form1& form, int i) {
    QWidget* focus = QApplication::focusWidget();
    const bool inFields =
        focus == form.Text1[i] || focus == form.Text2[i] || focus == form.Text3[i];
    // A click takes a checked box to unchecked, and an unchecked or greyed
    // one to checked; only the first hides anything.
    const bool hiding = form.Check1[i]->value() == 1;
    if (hiding && inFields) form.Check1[i]->setFocus(Qt::OtherFocusReason);
    form.Check1[i]->click();
    if (!hiding && focus == form.Check1[i]) form.Text1[i]->takeFocus();
}

}  // namespace

// Each command runs the handler its mouse path runs.
void Form1::keyboardCommand(const KeyboardCommand& command) {
    // One undo step, whatever the command changes (the move's placement and
    // its bringing to the front together).
    LayoutStep step(*this);
    using Kind = KeyboardCommand::Kind;
    const int i = command.object;
    switch (command.kind) {
        case Kind::MoveObject:
            moveObjectByKeyboard(i, command.dx, command.dy, command.tenSteps);
            break;
        case Kind::RotateObject:
            Picture1_MouseDown(i, kSecondaryButton, 0, 0, 0);
            break;
        case Kind::ToggleShape:
            Picture1_MouseDown(i, kSecondaryButton, kShiftMask, 0, 0);
            break;
        case Kind::ToggleVisibility:
            toggleVisibility(*this, i);
            break;
        case Kind::MoveRoom:
            moveRoomByKeyboard(command.dx, command.dy, command.tenSteps);
            break;
        case Kind::PushToWall:
            pushObjectToWall(i, command.dx, command.dy);
            break;
        case Kind::Centre:
            centreObject(i, command.dx, command.dy);
            break;
        case Kind::TurnInPlace:
            turnObjectInPlace(i);
            break;
        case Kind::CopyToHidden:
            copyIntoHiddenObject(i);
            break;
    }
    // A hidden panel hears nothing of its own move, so the texts are brought
    // up to date here.
    if (command.kind == Kind::MoveRoom)
        describeRoomForScreenReaders(*this);
    else
        describeObjectForScreenReaders(*this, i);
    speakFocusedDescription();
}
