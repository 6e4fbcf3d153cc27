// A save that writes into the layout file itself (the file has a second
// name), killed with SIGKILL while it writes: the journal it kept beside the
// file is taken up by the next load or save, which finds the new layout (the
// save finished), the old one (it never began) or a torn file (the old bytes
// go back), so the program only ever reads the old layout or the new one.
// A copy that does not prove itself, whoever made it, is left as it is.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <tuple>

#include "formfixture.h"
#include "killingcalls.h"
#include "layoutfile/durablewrite.h"
#include "layoutfile/interruptedsave.h"
#include "layoutfile/lockedfile.h"

namespace {

using Moment = KilledWhileWriting::Moment;

constexpr uid_t kDaemon = 1;
constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

QByteArray bytesOf(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList copiesIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral(".kovelta-copy-*")},
                                  QDir::Files | QDir::Hidden | QDir::System);
}

// Everything a save makes beside the layout.
QStringList saveFilesIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral(".kovelta-*")},
                                  QDir::AllEntries | QDir::Hidden | QDir::System);
}

ino_t inodeOf(const QString& fileName) {
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(fileName).constData(), &status), 0);
    return status.st_ino;
}

class InterruptedSave : public FormTest {
public:
    using FormHarness::folder;
    // Saves the layout as "Before", links it under a second name (so a save
    // writes into it), and prepares "After" as the next layout's bytes.
    void SetUp() override {
        FormTest::SetUp();
        form->Text7->setText(QStringLiteral("Before"));
        form->M_save_Click();
        before_ = bytesOf(file());
        ASSERT_FALSE(before_.isEmpty());
        linkSecondName();
        after_ = before_;
        after_.replace("Before", "After!");
        after_ += QByteArray(before_.size(), ' ');
    }

    QString file() const { return folder() + QStringLiteral("Before.txt"); }
    QString secondName() const { return folder() + QStringLiteral("Second name.txt"); }
    QString copy() const {
        const QStringList copies = copiesIn(folder());
        return copies.size() == 1 ? folder() + copies[0] : QString();
    }
    void linkSecondName() {
        ASSERT_EQ(::link(QFile::encodeName(file()).constData(),
                         QFile::encodeName(secondName()).constData()),
                  0);
    }

    // Saves `after_` in a child process that is killed at `moment`.
    void killedSave(Moment moment) {
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(file()).constData(), &status), 0);
        ASSERT_EQ(status.st_nlink, 2u);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            drawNamesOfYourOwn(QFile::encodeName(folder_.path()).constData());
            KilledWhileWriting calls(status.st_ino, moment);
            replaceFileDurably(file(), after_, calls);
            ::_exit(0);
        }
        int exit = 0;
        ASSERT_EQ(::waitpid(child, &exit, 0), child);
        ASSERT_TRUE(WIFSIGNALED(exit) && WTERMSIG(exit) == SIGKILL) << "status " << exit;
        ASSERT_EQ(copiesIn(folder()).size(), 1);
    }

    void tornSave() {
        killedSave(Moment::HalfWritten);
        const QByteArray torn = bytesOf(file());
        ASSERT_NE(torn, before_);
        ASSERT_NE(torn, after_);
    }

    QByteArray before_;
    QByteArray after_;
};

TEST_F(InterruptedSave, TheNextLoadPutsTheOldLayoutBack) {
    tornSave();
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
    tornSave();
    EXPECT_FALSE(replaceFileDurably(file(), after_));
    EXPECT_EQ(bytesOf(file()), after_);
    EXPECT_EQ(bytesOf(secondName()), after_);
    EXPECT_TRUE(saveFilesIn(folder()).isEmpty());
}

// A copy that a running save holds is its own business.
TEST_F(InterruptedSave, ACopyARunningSaveHoldsIsLeftAlone) {
    tornSave();
    const QByteArray torn = bytesOf(file());
    const int holder = ::open(QFile::encodeName(copy()).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_SH), 0);
    { const RepairedLayout repaired(FileCalls::system(), QFile::encodeName(file())); }
    ::close(holder);
    EXPECT_EQ(bytesOf(file()), torn);
    EXPECT_EQ(copiesIn(folder()).size(), 1);
}

// The save finished, and removing its copy failed: the save is done, the
// user is told nothing, and the next load finds the new layout and removes
// the copy.
class CopyCannotBeRemoved : public FileCalls {
public:
    int unlink(const char* path) override {
        if (QByteArray(path).contains("/.kovelta-copy-")) {
            errno = EIO;
            return -1;
        }
        return FileCalls::unlink(path);
    }
};

TEST_F(InterruptedSave, AFinishedSaveWhoseCopyStaysIsNeverUndone) {
    CopyCannotBeRemoved calls;
    form->setFileCalls(calls);
    form->Text4->setText(QStringLiteral("4321"));
    form->M_save_Click();
    EXPECT_TRUE(prompter.asked.empty()) << prompter.asked.front().text.toStdString();
    EXPECT_FALSE(form->changed);
    const QByteArray saved = bytesOf(file());
    ASSERT_NE(saved, before_);
    ASSERT_EQ(copiesIn(folder()).size(), 1);

    FileCalls real;
    form->setFileCalls(real);
    form->Text4->setText(QStringLiteral("1"));
    form->loadfile(file());
    EXPECT_EQ(form->Text4->text(), QStringLiteral("4321"));
    EXPECT_EQ(bytesOf(file()), saved);
    EXPECT_EQ(bytesOf(secondName()), saved);
    EXPECT_TRUE(copiesIn(folder()).isEmpty());
}

// Another user who may make files in the shared folder of a layout plants a
// copy, a whole journal of the file: the layout's owner loading it does not
// take it up. (The table below has root load one.)
TEST_F(InterruptedSave, AnotherUsersCopyIsNotTakenUpByTheOwner) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files away and to act as nobody";
    const QByteArray shared = QFile::encodeName(folder_.path());
    ASSERT_EQ(::chmod(shared.constData(), 01777), 0);
    ASSERT_EQ(::chown(QFile::encodeName(file()).constData(), kNobody, kNogroup), 0);
    tornSave();
    const QByteArray torn = bytesOf(file());
    ASSERT_EQ(::chown(QFile::encodeName(copy()).constData(), kDaemon, kDaemon), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(copy()).constData(), 0644), 0);  // for all to read
    {
        ASSERT_EQ(::setegid(kNogroup), 0);
        ASSERT_EQ(::seteuid(kNobody), 0);
        form->loadfile(file());
        EXPECT_EQ(::seteuid(0), 0);
        EXPECT_EQ(::setegid(0), 0);
    }
    EXPECT_EQ(bytesOf(file()), torn);
    EXPECT_EQ(copiesIn(folder()).size(), 1);
    ASSERT_EQ(::chmod(shared.constData(), 0700), 0);
}

// Planted and leftover copies, each taken up by a load and by a save.
struct CopyCase {
    const char* name;
    // How the save that left a copy was killed.
    Moment moment;
    // What happened to the copy or the file after that; may be empty.
    std::function<void(InterruptedSave&)> change;
    enum class Bytes { Old, New, AsLeft } bytes;  // the file's, after a load
    bool copyKept;
    bool needsRoot = false;
};

void PrintTo(const CopyCase& c, std::ostream* os) {
    *os << c.name;
}

void resize(InterruptedSave& t, qint64 size) {
    ASSERT_TRUE(QFile::resize(t.copy(), size));
}

void flipFirstByte(InterruptedSave& t) {
    QByteArray bytes = bytesOf(t.copy());
    bytes[0] = char(bytes[0] ^ 1);
    writeBytes(t.copy(), bytes);
}

void changeMode(InterruptedSave& t, mode_t mode) {
    ASSERT_EQ(::chmod(QFile::encodeName(t.copy()).constData(), mode), 0);
}

void giveToDaemon(InterruptedSave& t) {
    ASSERT_EQ(::chown(QFile::encodeName(t.copy()).constData(), kDaemon, kDaemon), 0);
}

void linkElsewhere(InterruptedSave& t) {
    ASSERT_EQ(::link(QFile::encodeName(t.copy()).constData(),
                     QFile::encodeName(t.folder() + QStringLiteral("kept")).constData()),
              0);
}

// The copy's name is a symbolic link to the copy, kept elsewhere.
void replaceByLink(InterruptedSave& t) {
    const QString copy = t.copy();
    const QString elsewhere = t.folder() + QStringLiteral("elsewhere");
    ASSERT_TRUE(QFile::rename(copy, elsewhere));
    ASSERT_EQ(::symlink("elsewhere", QFile::encodeName(copy).constData()), 0);
}

// The file's names are deleted and another room is saved: the file system
// gives it the old file's inode, which the copy names.
void reuseTheInode(InterruptedSave& t) {
    const ino_t inode = inodeOf(t.file());
    ASSERT_TRUE(QFile::remove(t.file()));
    ASSERT_TRUE(QFile::remove(t.secondName()));
    const QString probe = t.folder() + QStringLiteral("probe");
    bool reused = false;
    for (int attempt = 0; attempt < 2000 && !reused; ++attempt) {
        writeBytes(probe, QByteArray());
        reused = inodeOf(probe) == inode;
        // Kept while the next is made, so the file system moves on.
        if (!reused) {
            ASSERT_TRUE(QFile::rename(probe, t.folder() + QStringLiteral("probe%1").arg(attempt)));
        }
    }
    if (!reused) GTEST_SKIP() << "the file system gave no inode back (tmpfs never does)";
    ASSERT_TRUE(QFile::rename(probe, t.file()));
    QByteArray bedroom = t.before_;
    bedroom.replace("Before", "Bedrm!");
    writeBytes(t.file(), bedroom);
    t.linkSecondName();
}

void removeSecondName(InterruptedSave& t) {
    ASSERT_TRUE(QFile::remove(t.secondName()));
}

enum class Then { Load, Save };

class LeftCopy : public InterruptedSave,
                 public ::testing::WithParamInterface<std::tuple<CopyCase, Then>> {
protected:
    const CopyCase& row() const { return std::get<0>(GetParam()); }
};

TEST_P(LeftCopy, IsUsedOnlyWhenItProvesItself) {
    if (row().needsRoot && ::geteuid() != 0) GTEST_SKIP() << "needs root to give files away";
    killedSave(row().moment);
    if (row().change) row().change(*this);
    if (IsSkipped() || HasFatalFailure()) return;
    const QByteArray left = bytesOf(file());
    const QString copyName = copy().isEmpty() ? QString() : copy();
    const QByteArray copyBytes = copyName.isEmpty() ? QByteArray() : bytesOf(copyName);

    if (std::get<1>(GetParam()) == Then::Load) {
        form->Text7->setText(QStringLiteral("Elsewhere"));
        form->loadfile(file());
        switch (row().bytes) {
            case CopyCase::Bytes::Old:
                EXPECT_EQ(bytesOf(file()), before_);
                EXPECT_EQ(form->Text7->text(), QStringLiteral("Before"));
                break;
            case CopyCase::Bytes::New:
                EXPECT_EQ(bytesOf(file()), after_);
                EXPECT_EQ(form->Text7->text(), QStringLiteral("After!"));
                break;
            case CopyCase::Bytes::AsLeft:
                EXPECT_EQ(bytesOf(file()), left);
                break;
        }
    } else {
        form->Text7->setText(QStringLiteral("Before"));
        form->changed = true;
        form->M_save_Click();
        EXPECT_FALSE(form->changed);
        EXPECT_EQ(bytesOf(file()), before_);
    }
    EXPECT_TRUE(prompter.asked.empty()) << prompter.asked.front().text.toStdString();
    if (row().copyKept) {
        ASSERT_EQ(copiesIn(folder()).size(), 1);
        EXPECT_EQ(bytesOf(folder() + copiesIn(folder())[0]), copyBytes);
    } else {
        EXPECT_TRUE(copiesIn(folder()).isEmpty()) << copiesIn(folder()).join(' ').toStdString();
    }
    // Nothing else of a save is left beside the layout.
    EXPECT_EQ(saveFilesIn(folder()).size(), row().copyKept ? 1 : 0)
        << saveFilesIn(folder()).join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, LeftCopy,
    ::testing::Combine(
        ::testing::Values(
            // The file as the kill left it; the copy of no use.
            CopyCase{"Empty", Moment::HalfWritten, [](auto& t) { resize(t, 0); },
                     CopyCase::Bytes::AsLeft, true},
            CopyCase{"Truncated", Moment::HalfWritten,
                     [](auto& t) { resize(t, QFileInfo(t.copy()).size() / 2); },
                     CopyCase::Bytes::AsLeft, true},
            CopyCase{"ChecksumWrong", Moment::HalfWritten, flipFirstByte, CopyCase::Bytes::AsLeft,
                     true},
            CopyCase{"InodeReusedByAnotherFile", Moment::HalfWritten, reuseTheInode,
                     CopyCase::Bytes::AsLeft, true},
            CopyCase{"AnotherOwner", Moment::HalfWritten, giveToDaemon, CopyCase::Bytes::AsLeft,
                     true, true},
            CopyCase{"ASecondLink", Moment::HalfWritten, linkElsewhere, CopyCase::Bytes::AsLeft,
                     true},
            CopyCase{"WritableByTheGroup", Moment::HalfWritten,
                     [](auto& t) { changeMode(t, 0620); }, CopyCase::Bytes::AsLeft, true},
            CopyCase{"ASymbolicLink", Moment::HalfWritten, replaceByLink, CopyCase::Bytes::AsLeft,
                     true},
            // The copy of the save that was killed.
            CopyCase{"OfASaveThatFinished", Moment::Synced, {}, CopyCase::Bytes::New, false},
            CopyCase{"OfASaveTornHalfway", Moment::HalfWritten, {}, CopyCase::Bytes::Old, false},
            CopyCase{"OfASaveNotBegun", Moment::BeforeWriting, {}, CopyCase::Bytes::Old, false},
            CopyCase{"OfAFileNowReplacedBySaving", Moment::HalfWritten, removeSecondName,
                     CopyCase::Bytes::Old, false}),
        ::testing::Values(Then::Load, Then::Save)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Then::Load ? "_Loaded" : "_Saved");
    });

}  // namespace
