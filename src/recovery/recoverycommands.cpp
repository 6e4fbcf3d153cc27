#include <QDateTime>
#include <memory>

#include "layout/rules/messages.h"
#include "layoutfile/layoutlines.h"
#include "layoutfile/rules/cp932.h"
#include "recovery/leftrecovery.h"
#include "toolkit/pathbytes.h"
#include "toolkit/prompter.h"
#include "window/form1.h"
#include "window/layoutsnapshot.h"

// Runs once each user action, undo, redo or save has settled, and when the
// window's size changes; never in the middle of an action, whose layout is
// not yet what the user will see.
void Form1::keepRecoveryFile() {
    if (history.inAction()) return;
    if (!changed && history.atSavedLayout()) {
        recovery.remove();
        return;
    }
    // The edit path takes a snapshot only: the recovery file's thread makes
    // the bytes Save as would write from it. A layout the file cannot hold
    // is not saved either; the last one written stays.
    const auto layout = std::make_shared<const LayoutSnapshot>(captureLayout(*this));
    const double width = normalOuterWidth(), height = normalOuterHeight();
    recovery.write(Text7->text(), QDateTime::currentDateTimeUtc(), pathBytes(layoutFile_),
                   [layout, width, height] { return layoutFileBytesOf(*layout, width, height); });
}

void Form1::offerLeftRecoveries() {
    for (LeftRecovery& left : findLeftRecoveries(recovery.folder(), recovery.path())) {
        const RecoveryRecord& record = left.record();
        if (prompter().messageBox(recoveryQuestion(record.room, record.time),
                                  MessageButtons::YesNo) == kAnswerYes)
            takeBackLayout(record);
        // Taken back, the layout is in this copy's own recovery file now.
        left.remove();
    }
}

void Form1::takeBackLayout(const RecoveryRecord& record) {
    const std::optional<QString> text = fromCp932(record.layout);
    if (!text) return;
    LayoutStep step(*this);
    init();
    readLayout(*text);
    layoutFile_ = pathText(record.sourceFile);
    changed = true;
}

void Form1::sessionEnding() {
    keepRecoveryFile();
    recovery.sync();
}
