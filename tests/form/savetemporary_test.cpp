// The files a save makes beside the layout: never readable by more people
// than the layout itself, and never taken for leftovers by another save.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <vector>

#include "formfixture.h"
#include "killingcalls.h"
#include "layoutfile/durablewrite.h"
#include "layoutfile/filecalls.h"

namespace {

mode_t modeOf(int fd) {
    struct stat status {};
    EXPECT_EQ(::fstat(fd, &status), 0);
    return status.st_mode & 07777;
}

// Notes the mode of every file the save creates, when it is created and at
// each of its writes.
class ModeWatch : public FileCalls {
public:
    std::vector<mode_t> modesAsked, modesAtCreation, modesAtWrites;
    int open(const char* path, int flags, mode_t mode) override {
        const int fd = FileCalls::open(path, flags, mode);
        if (fd >= 0 && (flags & O_CREAT)) {
            modesAsked.push_back(mode);
            modesAtCreation.push_back(modeOf(fd));
        }
        return fd;
    }
    ssize_t write(int fd, const void* data, size_t size) override {
        modesAtWrites.push_back(modeOf(fd));
        return FileCalls::write(fd, data, size);
    }
};

class SaveTemporary : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        savedMask_ = ::umask(022);
        form->Text7->setText(QStringLiteral("Room"));
    }
    void TearDown() override {
        ::umask(savedMask_);
        FormTest::TearDown();
    }
    QString room() const { return folder() + QStringLiteral("Room.txt"); }
    // An earlier layout of the room, for the save to replace.
    bool writeOldRoom() const {
        QFile old(room());
        return old.open(QIODevice::WriteOnly) && old.write("old\r\n") == 5;
    }
    mode_t savedMask_ = 0;
};

TEST_F(SaveTemporary, Is0600UntilItHasTheOldFilesMode) {
    ASSERT_TRUE(writeOldRoom());
    ASSERT_EQ(::chmod(QFile::encodeName(room()).constData(), 0640), 0);

    ModeWatch watch;
    form->setFileCalls(watch);
    form->changed = true;
    form->M_save_Click();
    EXPECT_TRUE(prompter.asked.empty());
    EXPECT_EQ(watch.modesAsked, std::vector<mode_t>{0600});
    EXPECT_EQ(watch.modesAtCreation, std::vector<mode_t>{0600});
    EXPECT_EQ(watch.modesAtWrites, std::vector<mode_t>{0640});
}

TEST_F(SaveTemporary, OfAFirstSaveIs0600UntilItHasANewFilesMode) {
    ModeWatch watch;
    form->setFileCalls(watch);
    form->M_save_Click();
    EXPECT_TRUE(prompter.asked.empty());
    EXPECT_EQ(watch.modesAtCreation, std::vector<mode_t>{0600});
    EXPECT_EQ(watch.modesAtWrites, std::vector<mode_t>{0644});
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(room()).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0644u);
}

// Another program's save runs its clean-up of leftovers in the same folder
// at the worst moment: after this save made its temporary file, before it
// locked it.
class CleanUpBeforeTheLock : public FileCalls {
public:
    QString otherFile;
    bool ran = false;
    int flock(int fd, int operation) override {
        struct stat status {};
        if (!ran && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
            ran = true;
            otherSaveFailed = replaceFileDurably(otherFile, "other room\r\n").has_value();
        }
        return FileCalls::flock(fd, operation);
    }
    bool otherSaveFailed = false;
};

TEST_F(SaveTemporary, IsNotTakenForALeftoverByAnotherSave) {
    CleanUpBeforeTheLock calls;
    calls.otherFile = folder() + QStringLiteral("Other.txt");
    form->setFileCalls(calls);
    form->changed = true;
    form->M_save_Click();
    ASSERT_TRUE(calls.ran);
    EXPECT_FALSE(calls.otherSaveFailed);
    EXPECT_TRUE(prompter.asked.empty()) << prompter.asked.front().text.toStdString();
    EXPECT_FALSE(form->changed);
    QFile saved(room());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("\"2.0\"\r\n"));
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("Other.txt"), QStringLiteral("Room.txt")}));
}

// What a killed save left is removed by the next one: a temporary file and a
// staging file that nobody holds, however young. Those a running save holds
// stay.
TEST_F(SaveTemporary, LeftoversOfKilledSavesAreRemovedAndHeldOnesKept) {
    const auto make = [this](const char* name) {
        QFile file(folder() + QLatin1String(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return QFile::encodeName(file.fileName());
    };
    make(".kovelta-save-Killed01");
    const QByteArray oldStaging = make(".kovelta-new-Killed02");
    const struct timespec longAgo[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, oldStaging.constData(), longAgo, 0), 0);
    make(".kovelta-new-Young003");
    std::vector<int> holders;
    for (const char* name : {".kovelta-save-Running1", ".kovelta-new-Running2"}) {
        const int holder = ::open(make(name).constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(holder, 0);
        ASSERT_EQ(::flock(holder, LOCK_SH), 0);
        holders.push_back(holder);
    }

    form->M_save_Click();
    for (int holder : holders) ::close(holder);
    EXPECT_TRUE(prompter.asked.empty());
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral(".kovelta-new-Running2"),
                           QStringLiteral(".kovelta-save-Running1"), QStringLiteral("Room.txt")}));
}

// A save killed while it wrote its journal leaves the journal under its
// staging name; the next save, a moment later, removes it.
class KilledWritingTheJournal : public FileCalls {
public:
    ssize_t write(int fd, const void* data, size_t size) override {
        FileCalls::write(fd, data, size / 2);
        ::kill(::getpid(), SIGKILL);
        return -1;
    }
};

TEST_F(SaveTemporary, AKilledSavesStagingFileIsGoneAfterTheNextSave) {
    ASSERT_TRUE(writeOldRoom());
    ASSERT_EQ(::link(QFile::encodeName(room()).constData(),
                     QFile::encodeName(folder() + QStringLiteral("Second.txt")).constData()),
              0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        drawNamesOfYourOwn(QFile::encodeName(folder_.path()).constData());
        KilledWritingTheJournal calls;
        replaceFileDurably(room(), "new\r\n", calls);
        ::_exit(0);
    }
    int exit = 0;
    ASSERT_EQ(::waitpid(child, &exit, 0), child);
    ASSERT_TRUE(WIFSIGNALED(exit)) << "status " << exit;
    const QStringList left =
        QDir(folder()).entryList({QStringLiteral(".kovelta-*")}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(left.size(), 1);
    EXPECT_TRUE(left[0].startsWith(QStringLiteral(".kovelta-new-"))) << left[0].toStdString();

    form->M_save_Click();
    EXPECT_TRUE(prompter.asked.empty()) << prompter.asked.front().text.toStdString();
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("Room.txt"), QStringLiteral("Second.txt")}));
}

// A file system without locks (some network and FUSE ones): the save goes
// on, and leaves nothing behind.
class NoLocks : public FileCalls {
public:
    int flock(int, int) override {
        errno = ENOLCK;
        return -1;
    }
};

TEST_F(SaveTemporary, SavingGoesOnWhereFilesCannotBeLocked) {
    NoLocks calls;
    form->setFileCalls(calls);
    for (int save = 0; save < 2; ++save) {
        form->changed = true;
        form->M_save_Click();
        EXPECT_TRUE(prompter.asked.empty()) << prompter.asked.front().text.toStdString();
        EXPECT_FALSE(form->changed);
    }
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Room.txt")});

    // What a killed save left there goes once it is old.
    const QByteArray leftover =
        QFile::encodeName(folder() + QStringLiteral(".kovelta-new-Killed01"));
    QFile file(QFile::decodeName(leftover));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const struct timespec longAgo[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, leftover.constData(), longAgo, 0), 0);
    form->M_save_Click();
    EXPECT_FALSE(QFile::exists(file.fileName()));
}

// Writing into a file with a second name fails, and so does writing its old
// bytes back: the user is told that the old layout could not be put back,
// and the copy of it stays beside the file.
class EveryWriteFailsAfterTheCopy : public FileCalls {
public:
    ssize_t write(int fd, const void* data, size_t size) override {
        if (++writes_ > 1) {
            errno = EIO;
            return -1;
        }
        return FileCalls::write(fd, data, size);
    }

private:
    int writes_ = 0;
};

TEST_F(SaveTemporary, ACopyThatCouldNotBePutBackStays) {
    ASSERT_TRUE(writeOldRoom());
    ASSERT_EQ(::link(QFile::encodeName(room()).constData(),
                     QFile::encodeName(folder() + QStringLiteral("Second.txt")).constData()),
              0);
    EveryWriteFailsAfterTheCopy calls;
    form->setFileCalls(calls);
    form->changed = true;
    form->M_save_Click();
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_TRUE(prompter.asked[0].text.contains(QString::fromUtf8("元に戻せませんでした")))
        << prompter.asked[0].text.toStdString();
    EXPECT_TRUE(form->changed);
    const QStringList copies =
        QDir(folder()).entryList({QStringLiteral(".kovelta-copy-*")}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(prompter.asked[0].text.contains(
        QString::fromUtf8("「%1」に残してあります").arg(folder() + copies[0])))
        << prompter.asked[0].text.toStdString();
    // The copy begins with the old layout, whole, and the next load puts it
    // back.
    QFile copy(folder() + copies[0]);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_TRUE(copy.readAll().startsWith("old\r\n"));
    FileCalls real;
    form->setFileCalls(real);
    prompter.messageAnswers = {kAnswerNo};  // old.txt is no current layout
    form->loadfile(room());
    QFile file(room());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "old\r\n");
    EXPECT_FALSE(copy.exists());
}

}  // namespace
