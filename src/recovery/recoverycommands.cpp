#include <QDateTime>

#include "layout/rules/messages.h"
#include "layoutfile/rules/cp932.h"
#include "recovery/leftrecovery.h"
#include "toolkit/pathbytes.h"
#include "toolkit/prompter.h"
#include "window/form1.h"

// Runs once each user action, undo, redo or save has settled, and when the
// window's size changes; never in the middle of an action, whose layout is
// not yet what the user will see.
void Form1::keepRecoveryFile() {
    if (history.inAction()) return;
    if (!changed && history.atSavedLayout()) {
        recovery.remove();
        return;
    }
    // A layout the file cannot hold is not saved either; the last one
    // written stays.
    const std::optional<QByteArray> bytes = layoutFileBytes();
    if (!bytes) return;
    recovery.write(RecoveryRecord{Text7->text(), QDateTime::currentDateTimeUtc(),
                                  pathBytes(layoutFile_), *bytes});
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
