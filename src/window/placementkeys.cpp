/*
 * Maps letter and navigation keys to placement commands. Both functions try the ten-step letters
 * first, which move an object or the room's corner; the remaining keys apply to objects only.
 * Modifiers are not looked at here: KeyboardCommandKeys::commandFor has already required Alt
 * without Shift.
 */
#include "window/placementkeys.h"

#include <Qt>

namespace {

using Kind = KeyboardCommand::Kind;

struct TenSteps {
    int dx, dy;
};

std::optional<TenSteps> tenStepKey(int key) {
    switch (key) {
        case Qt::Key_J:
            return TenSteps{-1, 0};
        case Qt::Key_L:
            return TenSteps{1, 0};
        case Qt::Key_I:
            return TenSteps{0, -1};
        case Qt::Key_K:
            return TenSteps{0, 1};
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<KeyboardCommand> placementCommand(int key, int object) {
    // Alt+J on object 2 gives MoveObject with (-1, 0) and tenSteps true, the same command as
    // Alt+Shift+Left.
    if (const auto ten = tenStepKey(key))
        return KeyboardCommand{Kind::MoveObject, object, ten->dx, ten->dy, true};
    switch (key) {
        case Qt::Key_Home:
            return KeyboardCommand{Kind::PushToWall, object, -1, 0};
        case Qt::Key_End:
            return KeyboardCommand{Kind::PushToWall, object, 1, 0};
        case Qt::Key_PageUp:
            return KeyboardCommand{Kind::PushToWall, object, 0, -1};
        case Qt::Key_PageDown:
            return KeyboardCommand{Kind::PushToWall, object, 0, 1};
        case Qt::Key_C:
            // For Centre the 1 picks an axis, not a direction: C centres across x, M across y.
            return KeyboardCommand{Kind::Centre, object, 1, 0};
        case Qt::Key_M:
            return KeyboardCommand{Kind::Centre, object, 0, 1};
        case Qt::Key_T:
            return KeyboardCommand{Kind::TurnInPlace, object};
        case Qt::Key_D:
            return KeyboardCommand{Kind::CopyToHidden, object};
        default:
            return std::nullopt;
    }
}

std::optional<KeyboardCommand> roomPlacementCommand(int key) {
    // The 0 only fills the object's place, which room moves ignore.
    if (const auto ten = tenStepKey(key))
        return KeyboardCommand{Kind::MoveRoom, 0, ten->dx, ten->dy, true};
    return std::nullopt;
}
