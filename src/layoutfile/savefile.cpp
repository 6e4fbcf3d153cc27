#include "layoutfile/cp932.h"
#include "layoutfile/durablewrite.h"
#include "layoutfile/layoutlimits.h"
#include "layoutfile/layoutlines.h"
#include "window/form1.h"

std::optional<SaveFailure> Form1::savefile(const QString& savefilename) {
    // Line 2 holds the normal-state size. The window keeps that size, and
    // the frame it had then, while it is maximized or minimized, so it is
    // read there: restoring the window for the write and maximizing it again
    // would flicker, and under a window manager the state changes arrive
    // later, so the window would be measured between states.
    const double width = normalOuterWidth();
    const double height = normalOuterHeight();

    std::optional<SaveFailure> failure;
    const auto bytes = toCp932(layoutLines(*this, width, height));
    if (!bytes)
        failure = SaveFailure{SaveFailure::Kind::NoConverter};
    else if (bytes->size() > kLargestLayoutFile)
        failure = SaveFailure{SaveFailure::Kind::TooLarge};
    else
        failure = replaceFileDurably(savefilename, *bytes, fileCalls());

    // A failed save leaves the layout and `changed` as they were.
    if (!failure) changed = false;
    return failure;
}

// What savefile writes, made the same way, for the recovery file, which
// must hold exactly what a Save as would have written.
std::optional<QByteArray> Form1::layoutFileBytes() const {
    return toCp932(layoutLines(*this, normalOuterWidth(), normalOuterHeight()));
}
