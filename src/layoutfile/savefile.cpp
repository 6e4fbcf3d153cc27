#include "layoutfile/cp932.h"
#include "layoutfile/durablewrite.h"
#include "layoutfile/layoutlimits.h"
#include "layoutfile/layoutlines.h"
#include "window/form1.h"

std::optional<SaveFailure> Form1::savefile(const QString& savefilename) {
    // Line 2 holds the normal-state size, so a maximized or minimized window
    // is restored for the write and put back afterwards. The window system
    // applies a state change later, so the size is taken from what the
    // window keeps for its normal state, before the change.
    const WindowStateValue state = stateValue();
    const double width = normalOuterWidth();
    const double height = normalOuterHeight();
    if (state != WindowStateValue::Normal) setStateValue(WindowStateValue::Normal);

    std::optional<SaveFailure> failure;
    const auto bytes = toCp932(layoutLines(*this, width, height));
    if (!bytes)
        failure = SaveFailure{SaveFailure::Kind::NoConverter};
    else if (bytes->size() > kLargestLayoutFile)
        failure = SaveFailure{SaveFailure::Kind::TooLarge};
    else
        failure = replaceFileDurably(savefilename, *bytes, fileCalls());

    if (stateValue() != state) setStateValue(state);

    // A failed save leaves the layout and `changed` as they were.
    if (!failure) changed = false;
    return failure;
}
