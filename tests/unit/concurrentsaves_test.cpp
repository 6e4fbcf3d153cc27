// Two running copies of the program saving in one folder at once: each
// one's clean-up of leftovers must never take the other's files, and no
// reader may ever see a torn layout.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <array>

#include "layoutfile/durablewrite.h"

namespace {

constexpr int kSaves = 500;
// A copy that has not finished by then is stuck: it is killed and counted
// as failed.
constexpr unsigned kSecondsAllowed = 120;

QByteArray layoutOf(int copy) {
    return QByteArray("\"2.0\"\r\n") + QByteArray(2000, char('a' + copy)) + "\r\n";
}

// The exit status of one copy: 0 when every save succeeded and every read
// found one whole layout or the other.
[[noreturn]] void saveRepeatedly(const QString& fileName, int copy) {
    ::alarm(kSecondsAllowed);
    int failures = 0;
    for (int i = 0; i < kSaves; ++i) {
        if (replaceFileDurably(fileName, layoutOf(copy))) ++failures;
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly)) {
            ++failures;
            continue;
        }
        const QByteArray read = file.readAll();
        if (read != layoutOf(0) && read != layoutOf(1)) ++failures;
    }
    ::_exit(failures > 0 ? 1 : 0);
}

void expectBothSucceed(const std::array<QString, 2>& fileNames) {
    std::array<pid_t, 2> copies{};
    for (int copy = 0; copy < 2; ++copy) {
        copies[copy] = ::fork();
        ASSERT_GE(copies[copy], 0);
        if (copies[copy] == 0) saveRepeatedly(fileNames[copy], copy);
    }
    for (pid_t copy : copies) {
        int status = 0;
        ASSERT_EQ(::waitpid(copy, &status, 0), copy);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
}

TEST(ConcurrentSaves, OfOneRoomNeverFail) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString room = folder.filePath(QStringLiteral("Room.txt"));
    expectBothSucceed({room, room});
}

TEST(ConcurrentSaves, OfTwoRoomsNeverFail) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    expectBothSucceed(
        {folder.filePath(QStringLiteral("One.txt")), folder.filePath(QStringLiteral("Two.txt"))});
}

}  // namespace
