// Two running copies of the program saving in one folder at once: each
// one's clean-up of leftovers must never take the other's files, and no
// reader may ever see a torn layout. Saving one room with two names (so
// both write into the file itself), the two take turns.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <thread>

#include "layoutfile/durablewrite.h"
#include "layoutfile/interruptedsave.h"

namespace {

constexpr int kSaves = 500;
// A copy that has not finished by then is stuck: it is killed and counted
// as failed.
constexpr unsigned kSecondsAllowed = 120;

// Of different lengths, so that a file not yet cut to its new length shows.
QByteArray layoutOf(int copy) {
    return QByteArray("\"2.0\"\r\n") + QByteArray(copy == 0 ? 2000 : 600, char('a' + copy)) +
           "\r\n";
}

// A slow disk: each cut to length takes a while, with the new bytes
// written and the old ones after them still there.
class SlowTruncate : public FileCalls {
public:
    int ftruncate(int fd, off_t length) override {
        std::this_thread::sleep_for(std::chrono::microseconds(300));
        return FileCalls::ftruncate(fd, length);
    }
};

// The exit status of one copy: 0 when every save succeeded and every read,
// as the program reads a layout, found one whole layout or the other.
[[noreturn]] void saveRepeatedly(const QString& fileName, int copy, bool slow) {
    ::alarm(kSecondsAllowed);
    SlowTruncate slowCalls;
    FileCalls& calls = slow ? slowCalls : FileCalls::system();
    int failures = 0;
    for (int i = 0; i < kSaves; ++i) {
        if (replaceFileDurably(fileName, layoutOf(copy), calls)) ++failures;
        const RepairedLayout locked(FileCalls::system(), QFile::encodeName(fileName));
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

void expectBothSucceed(const std::array<QString, 2>& fileNames, bool oneSlow = false) {
    std::array<pid_t, 2> copies{};
    for (int copy = 0; copy < 2; ++copy) {
        copies[copy] = ::fork();
        ASSERT_GE(copies[copy], 0);
        if (copies[copy] == 0) saveRepeatedly(fileNames[copy], copy, oneSlow && copy == 1);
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

TEST(ConcurrentSaves, OfOneHardLinkedRoomTakeTurns) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString room = folder.filePath(QStringLiteral("Room.txt"));
    const QString second = folder.filePath(QStringLiteral("Second.txt"));
    QFile file(room);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(layoutOf(0)), layoutOf(0).size());
    file.close();
    ASSERT_EQ(::link(QFile::encodeName(room).constData(), QFile::encodeName(second).constData()),
              0);
    expectBothSucceed({room, room}, true);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray last = file.readAll();
    EXPECT_TRUE(last == layoutOf(0) || last == layoutOf(1));
    QFile secondFile(second);
    ASSERT_TRUE(secondFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(secondFile.readAll(), last);
    // Both names still name one file, and nothing of the saves is left.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("Room.txt"), QStringLiteral("Second.txt")}));
}

TEST(ConcurrentSaves, OfTwoRoomsNeverFail) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    expectBothSucceed(
        {folder.filePath(QStringLiteral("One.txt")), folder.filePath(QStringLiteral("Two.txt"))});
}

}  // namespace
