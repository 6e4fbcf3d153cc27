#include "layoutfile/durablewrite.h"
#include "layoutfile/layoutlines.h"
#include "layoutfile/rules/layoutlimits.h"
#include "window/form1.h"
#include "window/layoutsnapshot.h"

std::optional<SaveFailure> Form1::savefile(const QString& savefilename) {
    std::optional<SaveFailure> failure = writeLayoutFile(savefilename);
    // A failed save leaves the layout and `changed` as they were.
    if (!failure) changed = false;
    return failure;
}

std::optional<SaveFailure> Form1::writeLayoutFile(const QString& fileName) {
    const std::optional<QByteArray> bytes = layoutFileBytes();
    if (!bytes) return SaveFailure{SaveFailure::Kind::NoConverter};
    if (bytes->size() > kLargestLayoutFile) return SaveFailure{SaveFailure::Kind::TooLarge};
    return replaceFileDurably(fileName, *bytes, fileCalls());
}

// Line 2 holds the normal-state size. The window keeps that size, and the
// frame it had then, while it is maximized or minimized, so it is read there:
// restoring the window for the write and maximizing it again would flicker,
// and under a window manager the state changes arrive later, so the window
// would be measured between states. The recovery file holds these bytes too,
// exactly what a Save as would have written.
std::optional<QByteArray> Form1::layoutFileBytes() const {
    return layoutFileBytesOf(captureLayout(*this), normalOuterWidth(), normalOuterHeight());
}
