/*
 * Turns key presses in the data panel into layout commands. watchDataPanel puts this one event
 * filter on the panel's controls; each key press there goes to commandFor, which checks the
 * modifiers, finds the object or room field the control belongs to, and tries arrows, placement
 * keys and letters in that order. A command found is run at once through Form1::keyboardCommand
 * and the press is swallowed; otherwise the control gets the key.
 */
#include "window/keyboardcommandkeys.h"

#include <QKeyEvent>

#include "window/form1.h"
#include "window/placementkeys.h"

namespace {

using Kind = KeyboardCommand::Kind;

struct Direction {
    int dx, dy;
};

// The y axis grows downwards, so Up is -1 and Down is 1.
std::optional<Direction> arrowDirection(int key) {
    switch (key) {
        case Qt::Key_Left:
            return Direction{-1, 0};
        case Qt::Key_Right:
            return Direction{1, 0};
        case Qt::Key_Up:
            return Direction{0, -1};
        case Qt::Key_Down:
            return Direction{0, 1};
        default:
            return std::nullopt;
    }
}

std::optional<Kind> letterCommand(int key) {
    switch (key) {
        case Qt::Key_R:
            return Kind::RotateObject;
        case Qt::Key_E:
            return Kind::ToggleShape;
        case Qt::Key_V:
            return Kind::ToggleVisibility;
        default:
            return std::nullopt;
    }
}

}  // namespace

KeyboardCommandKeys::KeyboardCommandKeys(Form1& form) : QObject(&form), form_(form) {}

// The form's controls must exist before this call, as their pointers are used at once.
void KeyboardCommandKeys::watchDataPanel() {
    for (int i = 0; i < Form1::kObjectCount; ++i) {
        for (QObject* control : std::initializer_list<QObject*>{form_.Text1[i], form_.Text2[i],
                                                                form_.Text3[i], form_.Check1[i]})
            control->installEventFilter(this);
    }
    for (QObject* field : {form_.Text7, form_.Text4, form_.Text5}) field->installEventFilter(this);
}

int KeyboardCommandKeys::objectOf(const QObject* control) const {
    for (int i = 0; i < Form1::kObjectCount; ++i) {
        if (control == form_.Text1[i] || control == form_.Text2[i] || control == form_.Text3[i] ||
            control == form_.Check1[i])
            return i;
    }
    return -1;
}

bool KeyboardCommandKeys::isRoomField(const QObject* control) const {
    return control == form_.Text7 || control == form_.Text4 || control == form_.Text5;
}

std::optional<KeyboardCommand> KeyboardCommandKeys::commandFor(const QObject* control,
                                                               const QKeyEvent& key) const {
    // Alt alone, or with Shift. AltGr is no Alt (X reports it as the group
    // switch), and Ctrl+Alt keys are commands of their own.
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    // The keypad flag is masked off above, so arrows on the number pad count too. The comparisons
    // are exact: Ctrl added to Alt or Alt+Shift yields no command.
    const bool shift = mods == (Qt::AltModifier | Qt::ShiftModifier);
    if (mods != Qt::AltModifier && !shift) return std::nullopt;

    const int object = objectOf(control);
    if (const auto arrow = arrowDirection(key.key())) {
        if (object >= 0)
            return KeyboardCommand{Kind::MoveObject, object, arrow->dx, arrow->dy, shift};
        if (isRoomField(control))
            return KeyboardCommand{Kind::MoveRoom, 0, arrow->dx, arrow->dy, shift};
        return std::nullopt;
    }
    // Only the arrows take Shift, as ten steps; Alt+Shift+R, for example, goes on to the field.
    if (shift) return std::nullopt;
    if (isRoomField(control)) return roomPlacementCommand(key.key());
    // The check box holds the focus while the object is hidden, which still
    // moves, but is not placed against the room.
    if (const auto placement = object >= 0 ? placementCommand(key.key(), object) : std::nullopt;
        placement && (control != form_.Check1[object] || placement->kind == Kind::MoveObject))
        return placement;
    // A placement refused for a hidden object also ends here: Alt+C on the check box gives Centre,
    // is turned down, matches no letter and yields nothing, while Alt+J passes above as a
    // MoveObject.
    const auto letter = letterCommand(key.key());
    if (!letter || object < 0) return std::nullopt;
    return KeyboardCommand{*letter, object, 0, 0, false};
}

bool KeyboardCommandKeys::eventFilter(QObject* watched, QEvent* event) {
    // A held key sends repeated presses, so holding Alt with an arrow keeps moving.
    if (event->type() != QEvent::KeyPress) return false;
    const auto command = commandFor(watched, *static_cast<QKeyEvent*>(event));
    if (!command) return false;
    form_.keyboardCommand(*command);
    return true;
}
