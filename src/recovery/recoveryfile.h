#pragma once

#include <QByteArray>
#include <QString>
#include <QTimer>

#include "recovery/rules/recoveryrecord.h"

// This running copy's recovery file: the unsaved layout, kept in the
// recovery folder under a name of this copy's own and held with a lock
// (flock) for as long as the copy runs, so that no other copy takes it for
// one left behind.
//
// Each write replaces the file whole: the new bytes go to a locked file
// beside it, which is renamed over the old one. A write is a few system
// calls and never waits for the disk; a kill at any moment leaves the old
// bytes or the new ones. The disk is synced at most kSyncDelayMs after a
// write, from the event loop, so a power cut loses at most that much.
class RecoveryFile {
public:
    static constexpr int kSyncDelayMs = 2000;
    // The file name's ending, by which the files left behind are found.
    static constexpr char kSuffix[] = ".recovery";

    explicit RecoveryFile(QString folder);
    // Leaves the file where it is: a layout still unsaved when the program
    // ends without having decided on it (the session ended) stays offered.
    ~RecoveryFile();
    RecoveryFile(const RecoveryFile&) = delete;
    RecoveryFile& operator=(const RecoveryFile&) = delete;

    const QString& folder() const { return folder_; }
    // This copy's file, whether or not it is there now.
    QString path() const { return folder_ + QLatin1Char('/') + name_; }
    bool exists() const { return fd_ >= 0; }

    // Puts the record in the file, making it (and the folder) when it is not
    // there. A record that differs from the one written only in its time
    // writes nothing: the time is that of the last change. False when the
    // file could not be written; that is told once on standard error.
    bool write(const RecoveryRecord& record);
    // The layout needs no recovery any more.
    void remove();
    // Now rather than later: for the end of the session.
    void sync();

private:
    void reportFailure(const QString& what, int error);

    QString folder_;
    QString name_;
    int fd_ = -1;
    RecoveryRecord written_;
    bool unsynced_ = false;
    QTimer syncTimer_;
    bool reported_ = false;
};
