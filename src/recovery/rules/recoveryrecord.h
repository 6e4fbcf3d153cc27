#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// What a recovery file holds: the layout as Save as would write it now, and
// what the question at the next start names. The header before the layout
// is text, one "key value" line each, and ends with a checksum over
// everything before it and the layout, so a file cut short or damaged
// anywhere is never taken for a layout:
//
//   Kovelta recovery 1
//   room <the room's name, UTF-8, in base64>
//   time <when the layout was last changed, ms since 1970 UTC>
//   file <the layout file it was loaded from or saved to, its bytes in base64>
//   size <the layout's length in bytes>
//   sha256 <hex>
//   (an empty line, then the layout's bytes)
struct RecoveryRecord {
    QString room;
    QDateTime time;
    // Empty for a layout that was never loaded or saved.
    QByteArray sourceFile;
    QByteArray layout;

    bool operator==(const RecoveryRecord&) const = default;
};

QByteArray recoveryFileBytes(const RecoveryRecord& record);

// The record a recovery file's bytes hold, or nothing when they are not one
// whole recovery file of this version.
std::optional<RecoveryRecord> readRecoveryFile(const QByteArray& bytes);
