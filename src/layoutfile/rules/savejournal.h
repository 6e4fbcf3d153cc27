#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>
#include <optional>

// What tells one file from another for as long as either exists: its device
// and inode, and what a later file that is given the same inode does not
// share (its birth time, or the inode's generation number). Either of the
// last two is empty where the file system keeps none.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    QByteArray birth;
    QByteArray generation;

    bool operator==(const FileIdentity&) const = default;
    // A reused inode can be told from this file.
    bool isProvable() const { return !birth.isEmpty() || !generation.isEmpty(); }
};

// What a save that writes into the file itself keeps beside it first: the
// file's old bytes, and the file they belong to and the new layout's length
// and checksum, so that after a kill the file can be told finished, not
// begun, or torn.
struct SaveJournal {
    FileIdentity file;
    QByteArray oldBytes;
    qint64 newLength = 0;
    QByteArray newChecksum;
};

// The SHA-256 of `bytes`, in hexadecimal.
QByteArray checksumOf(QByteArrayView bytes);

// The journal's bytes: the old bytes as they were, so the file is the old
// layout to anyone who opens it, followed by lines that describe them and
// end with a line of their own (kovelta-journal) naming where they begin.
QByteArray journalBytes(const SaveJournal& journal);

// The journal in `bytes`; nothing unless every line is there and checks
// out: the old bytes' length and checksum, and the lines' own checksum. An
// empty, cut or altered file is no journal.
std::optional<SaveJournal> readJournal(QByteArrayView bytes);

enum class SavedState { Finished, NotBegun, Torn };

// What the file holding `bytes` is, by its journal.
SavedState savedState(const SaveJournal& journal, QByteArrayView bytes);
