/*
 * Finds the user's recovery folder and makes it private. The path comes from the environment or
 * the home folder, and making it creates each missing level before checking the last one.
 */
#include "recovery/recoveryfolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <cerrno>

#include "toolkit/pathbytes.h"

QString recoveryFolder() {
    const QString state = pathText(qgetenv("XDG_STATE_HOME"));
    const QString base = !state.isEmpty() && QDir::isAbsolutePath(state)
                             ? state
                             : QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(base + QStringLiteral("/kovelta"));
}

bool makeRecoveryFolder(const QString& folder) {
    const QByteArray path = pathBytes(folder);
    // Each missing folder on the way, from the top down.
    for (qsizetype slash = path.indexOf('/', 1);; slash = path.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? path : path.left(slash);
        // For /a/b this makes /a, then /a/b. A level already there is fine, whatever it is: the
        // check below judges the last.
        if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST) return false;
        if (slash < 0) break;
    }
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    // The mode is changed only when it differs from 0700.
    return (st.st_mode & 07777) == 0700 || ::chmod(path.constData(), 0700) == 0;
}
