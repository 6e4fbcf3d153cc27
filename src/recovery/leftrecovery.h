#pragma once

#include <QString>
#include <vector>

#include "recovery/rules/recoveryrecord.h"

// A recovery file that a copy of the program left when it ended without
// saving (a crash, a kill, a lost session), held with its lock by this copy
// while the layout is offered, so that no other copy starting at the same
// time offers it too.
class LeftRecovery {
public:
    LeftRecovery(QString path, int fd, RecoveryRecord record);
    ~LeftRecovery();
    LeftRecovery(LeftRecovery&& other) noexcept;
    LeftRecovery& operator=(LeftRecovery&& other) noexcept;
    LeftRecovery(const LeftRecovery&) = delete;
    LeftRecovery& operator=(const LeftRecovery&) = delete;

    const QString& path() const { return path_; }
    const RecoveryRecord& record() const { return record_; }
    // The layout was taken back, or the user did not want it.
    void remove();

private:
    QString path_;
    int fd_ = -1;
    RecoveryRecord record_;
};

// The recovery files in `folder` that no running copy holds, newest first,
// `ownPath` (this copy's) aside. Only a regular file of this user's, with no
// other name, readable and writable by this user alone (0600), and whole is
// offered: any other is left as it is, and standard error says why it was
// not offered. So is the folder when it cannot be read or is not this user's
// alone; a missing folder holds nothing.
std::vector<LeftRecovery> findLeftRecoveries(const QString& folder, const QString& ownPath);
