#pragma once

#include <QString>

// Why a layout was not saved: what the writer gives back to the commands
// that tell the user.
struct SaveFailure {
    enum class Kind {
        // Refused before anything was written.
        NotRegularFile,  // a folder, a pipe, a device: never replaced
        ReadOnlyFile,    // no write permission on it for anyone, root included
        DanglingLink,    // a symbolic link to nothing
        TooLarge,        // more than the loader reads back
        ForeignLink,     // root saving through a link another user owns (`link`)
        NoConverter,     // the system has no Shift_JIS (CP932) converter
        // A step that failed; `error` holds its errno.
        Inspect,
        CreateTemporary,
        Write,
        KeepPermissions,
        Sync,
        Close,
        Replace,
        SyncFolder,
        // Writing into the file itself, when replacing it would lose what is
        // attached to it (hard links, its owner, attributes).
        ReadOldFile,
        KeepOldCopy,
    };

    Kind kind;
    int error = 0;
    // False only when the old file could not be put back after the new one
    // had replaced it (a folder sync that failed where no hard link could
    // keep the old file), or after writing into it failed half-way.
    bool oldFileKept = true;
    // Where the old layout is still whole when it could not be put back:
    // the copy taken before writing into the file. Empty when there is none.
    QString oldLayoutCopy = QString();
    // The symbolic link that root would not follow, for ForeignLink.
    QString link = QString();
};
