#include "toolkit/savefolder.h"

#include <QFileInfo>
#include <QStandardPaths>

#include "layout/messages.h"

QString saveFolderFor(const QString& programFolder) {
    // isWritable asks the system (access(2)), so a read-only mount counts as
    // not writable even for root, and so does a folder of someone else's.
    const QFileInfo folder(programFolder);
    if (folder.isDir() && folder.isWritable()) return programFolder;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/') +
           QLatin1String(kProgramName);
}
