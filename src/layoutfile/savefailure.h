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
        // A step that failed; `error` holds its errno.
        Inspect,
        CreateFolder,
        CreateTemporary,
        Write,
        KeepPermissions,
        Sync,
        Close,
        Replace,
        SyncFolder,
    };

    Kind kind;
    int error = 0;
    // False only when the old file could not be put back after the new one
    // had replaced it (a folder sync that failed where no hard link could
    // keep the old file).
    bool oldFileKept = true;
};
