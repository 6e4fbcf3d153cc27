/*
 * Decides which folder layouts go to, and makes folders that are missing. The program's folder has
 * to pass a writability test and then a comparison of resolved paths with the system's folders;
 * failing either leads to the documents folder. Checking and making folders goes through the
 * FileCalls passed in, while the writability test asks the operating system directly.
 */
#include "layoutfile/savefolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QByteArrayList>
#include <QStandardPaths>
#include <cerrno>
#include <cstdlib>

#include "layout/rules/messages.h"
#include "toolkit/pathbytes.h"

namespace {

// Where installed programs live. Compared by what they are, so that /bin
// and /usr/bin, the same folder on merged systems, both count.
QByteArrayList systemFolders() {
    QByteArrayList folders = {"/bin",
                              "/sbin",
                              "/usr/bin",
                              "/usr/sbin",
                              "/usr/games",
                              "/usr/local/bin",
                              "/usr/local/sbin",
                              "/usr/local/games",
                              KOVELTA_INSTALL_BINDIR};
    if (const char* extra = std::getenv("KOVELTA_SYSTEM_FOLDERS"))
        folders += QByteArray(extra).split(':');
    return folders;
}

bool isSystemFolder(const QByteArray& folder) {
    FileCalls& calls = FileCalls::system();
    const QByteArray real = calls.realpath(folder.constData());
    if (real.isEmpty()) return false;
    for (const QByteArray& system : systemFolders()) {
        // An empty entry, as from "/a::/b" or a variable set to nothing, is skipped. A listed
        // folder that does not resolve cannot match, since `real` is not empty here.
        if (!system.isEmpty() && calls.realpath(system.constData()) == real) return true;
    }
    return false;
}

// access(2) on the folder's own bytes, so a read-only mount counts as not
// writable even for root, and so does a folder of someone else's.
bool isWritableFolder(const QByteArray& folder) {
    struct stat status {};
    // Making a file in a folder takes search permission as well as write permission, hence both
    // bits.
    return ::stat(folder.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           ::access(folder.constData(), W_OK | X_OK) == 0;
}

}  // namespace

QString saveFolderFor(const QString& programFolder) {
    const QByteArray folder = pathBytes(programFolder);
    if (isWritableFolder(folder) && !isSystemFolder(folder)) return programFolder;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/') +
           QLatin1String(kProgramName);
}

bool folderExists(const QString& folder, FileCalls& calls) {
    struct stat status {};
    return calls.stat(pathBytes(folder).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool makeFolders(FileCalls& calls, const QString& folder) {
    const QByteArray path = pathBytes(folder);
    // Tries each prefix that ends before a slash or at the end of the path: "/a/b" gives "/a",
    // then "/a/b". Parents therefore exist before their children, and an empty path makes nothing
    // and succeeds.
    for (qsizetype end = 1; end <= path.size(); ++end) {
        if (end < path.size() && path[end] != '/') continue;
        const QByteArray part = path.left(end);
        struct stat status {};
        if (calls.stat(part.constData(), &status) == 0) {
            if (S_ISDIR(status.st_mode)) continue;
            // The stat succeeded, so errno says nothing about this failure until it is set here.
            errno = ENOTDIR;
            return false;
        }
        if (errno != ENOENT) return false;
        // EEXIST is accepted because another process may make the folder between the stat and this
        // call.
        if (calls.mkdir(part.constData(), 0777) != 0 && errno != EEXIST) return false;
    }
    return true;
}
