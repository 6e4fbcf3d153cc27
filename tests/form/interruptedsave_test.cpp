// A save that writes into the layout file itself (the file has a second
// name), killed with SIGKILL halfway through writing the new layout: the
// file is torn, and the copy of the old layout the save kept beside it is
// put back by the next load, so the program only ever reads the old layout
// or the new one.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "formfixture.h"
#include "layoutfile/durablewrite.h"
#include "layoutfile/interruptedsave.h"
#include "layoutfile/lockedfile.h"

namespace {

// The real calls, but the process kills itself in the middle of its first
// write into the file with the inode `target`.
class KilledWhileWriting : public FileCalls {
public:
    explicit KilledWhileWriting(ino_t target) : target_(target) {}
    ssize_t write(int fd, const void* data, size_t size) override {
        struct stat status {};
        if (::fstat(fd, &status) == 0 && status.st_ino == target_) {
            FileCalls::write(fd, data, size / 2);
            ::kill(::getpid(), SIGKILL);
        }
        return FileCalls::write(fd, data, size);
    }

private:
    ino_t target_;
};

QByteArray bytesOf(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList copiesIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral(".kovelta-copy-*")},
                                  QDir::Files | QDir::Hidden | QDir::System);
}

class InterruptedSave : public FormTest {
protected:
    // Saves the layout as "Before", links it under a second name (so a save
    // writes into it), and prepares "After" as the next layout's bytes.
    void SetUp() override {
        FormTest::SetUp();
        form->Text7->setText(QStringLiteral("Before"));
        form->M_save_Click();
        before_ = bytesOf(file());
        ASSERT_FALSE(before_.isEmpty());
        ASSERT_EQ(::link(QFile::encodeName(file()).constData(),
                         QFile::encodeName(secondName()).constData()),
                  0);
        after_ = before_;
        after_.replace("Before", "After!");
        after_ += QByteArray(before_.size(), ' ');
    }

    QString file() const { return folder() + QStringLiteral("Before.txt"); }
    QString secondName() const { return folder() + QStringLiteral("Second name.txt"); }

    // Saves `after_` in a child process that is killed while it writes.
    void killedSave() {
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(file()).constData(), &status), 0);
        ASSERT_EQ(status.st_nlink, 2u);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child's random names would be the very ones this process
            // draws next (it forked the generator): one is drawn first, so
            // that the next save here does not take the killed save's name.
            { LockedFile(FileCalls::system()).create(QFile::encodeName(folder_.path()), "x"); }
            KilledWhileWriting calls(status.st_ino);
            replaceFileDurably(file(), after_, calls);
            ::_exit(0);
        }
        int exit = 0;
        ASSERT_EQ(::waitpid(child, &exit, 0), child);
        ASSERT_TRUE(WIFSIGNALED(exit) && WTERMSIG(exit) == SIGKILL) << "status " << exit;
        const QByteArray torn = bytesOf(file());
        ASSERT_NE(torn, before_);
        ASSERT_NE(torn, after_);
        ASSERT_EQ(copiesIn(folder()).size(), 1);
    }

    QByteArray before_;
    QByteArray after_;
};

TEST_F(InterruptedSave, TheNextLoadPutsTheOldLayoutBack) {
    killedSave();
    form->Text7->setText(QStringLiteral("Elsewhere"));
    form->loadfile(file());
    EXPECT_EQ(form->Text7->text(), QStringLiteral("Before"));
    EXPECT_EQ(bytesOf(file()), before_);
    EXPECT_EQ(bytesOf(secondName()), before_);
    EXPECT_TRUE(copiesIn(folder()).isEmpty());
}

// The next save first puts the old layout back, so the copy it keeps is of
// a whole layout; it then writes the new one whole, and leaves no copy.
TEST_F(InterruptedSave, TheNextSaveWritesWholeAndLeavesNoCopy) {
    killedSave();
    EXPECT_FALSE(replaceFileDurably(file(), after_));
    EXPECT_EQ(bytesOf(file()), after_);
    EXPECT_EQ(bytesOf(secondName()), after_);
    EXPECT_TRUE(copiesIn(folder()).isEmpty());
}

// A copy that a running save holds is its own business.
TEST_F(InterruptedSave, ACopyARunningSaveHoldsIsLeftAlone) {
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(file()).constData(), &status), 0);
    LockedFile held(FileCalls::system());
    ASSERT_TRUE(held.create(QFile::encodeName(folder_.path()), copyPrefixFor(status.st_ino)));
    ASSERT_EQ(::write(held.fd(), "torn", 4), 4);
    restoreInterruptedSave(FileCalls::system(), QFile::encodeName(file()));
    EXPECT_EQ(bytesOf(file()), before_);
    EXPECT_EQ(copiesIn(folder()).size(), 1);
}

}  // namespace
