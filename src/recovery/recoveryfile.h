#pragma once

#include <QString>
#include <QTimer>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "recovery/rules/recoveryrecord.h"

// This running copy's recovery file: the unsaved layout, kept in the
// recovery folder under a name of this copy's own and held with a lock
// (flock) for as long as the copy runs, so that no other copy takes it for
// one left behind.
//
// The edit path only hands the layout over: a thread of the file's own
// makes its bytes and writes them, so the window never waits for either. Each write replaces
// the file whole (the new bytes go to a locked file beside it, which is
// renamed over the old one), so a kill at any moment leaves the bytes of the
// last change or of the one before. The writer skips to the newest bytes
// handed over, and syncs the file at most kSyncDelayMs after a write, so a
// power cut loses at most that much.
class RecoveryFile {
public:
    static constexpr int kSyncDelayMs = 2000;
    // The file name's ending, by which the files left behind are found.
    static constexpr char kSuffix[] = ".recovery";

    explicit RecoveryFile(QString folder);
    // Finishes what was handed over, synced, and leaves the file where it
    // is: a layout still unsaved when the program ends without having
    // decided on it (the session ended) stays to be offered.
    ~RecoveryFile();
    RecoveryFile(const RecoveryFile&) = delete;
    RecoveryFile& operator=(const RecoveryFile&) = delete;

    const QString& folder() const { return folder_; }
    // This copy's file, whether or not it is there now.
    QString path() const { return folder_ + QLatin1Char('/') + name_; }
    // Whether the file holds, or is about to hold, a layout.
    bool exists() const { return holding_; }

    // Makes the layout file's bytes, on the writer thread; nothing when the
    // layout cannot be written as a file.
    using LayoutBytes = std::function<std::optional<QByteArray>()>;
    // Has the record of `room`, `time`, `sourceFile` and the bytes `layout`
    // makes put in the file, which is made (with the folder) when it is not
    // there. A record that differs from the one last written only in its
    // time writes nothing: the time is that of the last change. A layout
    // with no bytes leaves the file as it was. A file that cannot be written
    // is told once on standard error.
    void write(QString room, QDateTime time, QByteArray sourceFile, LayoutBytes layout);
    void write(const RecoveryRecord& record);
    // The layout needs no recovery any more.
    void remove();
    // Returns once all that was handed over is done and on disk: for the
    // end of the session.
    void sync();
    // Returns once all that was handed over is done (not synced).
    void waitUntilWritten();

private:
    enum class Job { None, Write, Remove };
    struct Pending {
        QString room;
        QDateTime time;
        QByteArray sourceFile;
        LayoutBytes layout;
    };
    void requestSync();
    void runWriter();
    // The writer thread's own.
    void writeNow(const Pending& pending);
    void replaceFile(const QByteArray& bytes);
    void removeNow();
    void syncNow();
    void reportFailure(const QString& what, int error);

    QString folder_;
    QString name_;
    bool holding_ = false;
    QTimer syncTimer_;

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    Job job_ = Job::None;
    Pending pending_;
    bool syncWanted_ = false;
    bool busy_ = false;
    bool stopping_ = false;

    // The record last written, on the writer thread.
    std::optional<RecoveryRecord> written_;
    int fd_ = -1;
    bool unsynced_ = false;
    bool reported_ = false;
    std::thread writer_;
};
