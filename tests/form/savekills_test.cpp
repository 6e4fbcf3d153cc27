// A save that writes into the layout file itself, killed with SIGKILL just
// before and just after each of its file calls in turn: the next load
// always finds the old layout or the new one, never an empty or torn file,
// the new one whenever the save had finished, and the next save leaves
// nothing of the killed one behind.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "formfixture.h"
#include "killingcalls.h"
#include "layoutfile/durablewrite.h"

namespace {

using When = KillingCalls::When;

QByteArray bytesOf(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SaveKills : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        form->Text7->setText(QStringLiteral("Before"));
        form->M_save_Click();
        before_ = bytesOf(file());
        ASSERT_FALSE(before_.isEmpty());
        ASSERT_EQ(::link(QFile::encodeName(file()).constData(),
                         QFile::encodeName(folder() + QStringLiteral("Second.txt")).constData()),
                  0);
        // Shorter than the old layout, so that a write not yet cut to its
        // length is torn too.
        after_ = before_.left(before_.size() / 2);
        after_.replace("Before", "After!");
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(file()).constData(), &status), 0);
        inode_ = status.st_ino;
    }

    QString file() const { return folder() + QStringLiteral("Before.txt"); }

    QStringList saveFiles() const {
        return QDir(folder()).entryList({QStringLiteral(".kovelta-*")},
                                        QDir::AllEntries | QDir::Hidden | QDir::System);
    }

    // Saves `after_` in a child killed at call `at`; true when it was.
    bool killedSave(int at, When when) {
        const pid_t child = ::fork();
        if (child == 0) {
            drawNamesOfYourOwn(QFile::encodeName(folder_.path()).constData());
            KillingCalls calls(at, when);
            replaceFileDurably(file(), after_, calls);
            ::_exit(0);
        }
        int exit = 0;
        EXPECT_EQ(::waitpid(child, &exit, 0), child);
        return WIFSIGNALED(exit) && WTERMSIG(exit) == SIGKILL;
    }

    QByteArray before_;
    QByteArray after_;
    ino_t inode_ = 0;
};

TEST_F(SaveKills, NeverLeaveATornOrRolledBackLayout) {
    // The calls of a save that is not killed, counted; the file is then
    // given its old layout again.
    int calls = 0;
    int finishedAfter = -1;
    {
        KillingCalls counting;
        counting.layout = inode_;
        ASSERT_FALSE(replaceFileDurably(file(), after_, counting));
        calls = counting.calls();
        finishedAfter = counting.lastSyncOfLayout();
        ASSERT_FALSE(replaceFileDurably(file(), before_));
    }
    ASSERT_GT(finishedAfter, 0);
    ASSERT_EQ(bytesOf(file()), before_);

    for (int at = 0; at < calls; ++at) {
        for (When when : {When::Before, When::After}) {
            SCOPED_TRACE(testing::Message()
                         << "killed " << (when == When::Before ? "before" : "after") << " call "
                         << at << " of " << calls);
            ASSERT_TRUE(killedSave(at, when));
            const bool finished =
                at > finishedAfter || (at == finishedAfter && when == When::After);
            form->Text7->setText(QStringLiteral("Elsewhere"));
            form->loadfile(file());
            const QByteArray loaded = bytesOf(file());
            if (finished) {
                EXPECT_EQ(loaded, after_);
                EXPECT_EQ(form->Text7->text(), QStringLiteral("After!"));
            } else {
                EXPECT_TRUE(loaded == before_ || loaded == after_) << loaded.toStdString();
                EXPECT_EQ(form->Text7->text(),
                          loaded == before_ ? QStringLiteral("Before") : QStringLiteral("After!"));
            }
            EXPECT_EQ(bytesOf(folder() + QStringLiteral("Second.txt")), loaded);
            EXPECT_TRUE(prompter.asked.empty());
            // The next save leaves nothing of the killed one.
            EXPECT_FALSE(replaceFileDurably(file(), before_));
            EXPECT_EQ(bytesOf(file()), before_);
            EXPECT_TRUE(saveFiles().isEmpty()) << saveFiles().join(' ').toStdString();
            if (HasFailure()) return;
        }
    }
}

}  // namespace
