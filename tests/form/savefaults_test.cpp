// Saving under the faults a user meets: a full disk, a failing sync, a target
// that must not be replaced. Each fault must leave the old file's bytes, tell
// the user, keep the layout marked as modified and keep the window open when
// the close question's Yes tries to save.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

#include "formfixture.h"
#include "layoutfile/filecalls.h"

namespace {

// The real calls, with one of them failing the way a device does.
class FailingCalls : public FileCalls {
public:
    enum class Fault {
        None,
        CreateTemporary,
        FirstWrite,
        LaterWrite,
        DataSync,
        Close,
        Rename,
        FolderSync,
        Inspect,
        ShortWrite,  // the first write takes half, the next the rest
        MakeFolder,
    };

    Fault fault = Fault::None;
    int error = 0;

    int open(const char* path, int flags, mode_t mode) override {
        if (fault == Fault::CreateTemporary && (flags & O_CREAT)) return failWith();
        return FileCalls::open(path, flags, mode);
    }
    int mkdir(const char* path, mode_t mode) override {
        return fault == Fault::MakeFolder ? failWith() : FileCalls::mkdir(path, mode);
    }
    int lstat(const char* path, struct stat* status) override {
        return fault == Fault::Inspect ? failWith() : FileCalls::lstat(path, status);
    }
    ssize_t write(int fd, const void* data, size_t size) override {
        ++writes_;
        if (fault == Fault::ShortWrite && writes_ == 1) return FileCalls::write(fd, data, size / 2);
        if (fault == Fault::FirstWrite) return failWith();
        // Some of the bytes fit, the rest do not: the disk filled up half-way.
        if (fault == Fault::LaterWrite && writes_ == 1) return FileCalls::write(fd, data, size / 2);
        if (fault == Fault::LaterWrite) return failWith();
        return FileCalls::write(fd, data, size);
    }
    int fdatasync(int fd) override {
        return fault == Fault::DataSync ? failWith() : FileCalls::fdatasync(fd);
    }
    int close(int fd) override {
        const int result = FileCalls::close(fd);
        return fault == Fault::Close ? failWith() : result;
    }
    // The rename that replaces the room file, not those that name the
    // save's own files beside it.
    int rename(const char* from, const char* to) override {
        const bool ofRoomFile = !QByteArray(to).contains("/.kovelta-");
        return fault == Fault::Rename && ofRoomFile ? failWith() : FileCalls::rename(from, to);
    }
    int fsync(int fd) override {
        return fault == Fault::FolderSync ? failWith() : FileCalls::fsync(fd);
    }

private:
    int failWith() {
        errno = error;
        return -1;
    }
    int writes_ = 0;
};

using Fault = FailingCalls::Fault;

const QByteArray kOldBytes = "\"2.0\"\r\nthe layout saved before\r\n";

struct FaultCase {
    const char* name;
    Fault fault;
    int error;
    // Makes the room file (or what stands in its place) in `folder`, for the
    // faults that lie in the file system itself. Empty: an ordinary old file.
    std::function<void(const QString& folder)> prepare;
    bool needsRoot = false;
    const char* reason;  // part of what the user must be told
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

QString roomPath(const QString& folder) {
    return folder + QStringLiteral("Room.txt");
}

void makeFifo(const QString& folder) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(roomPath(folder)).constData(), 0644), 0);
}

void makeReadOnlyFile(const QString& folder) {
    QFile file(roomPath(folder));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kOldBytes);
    file.close();
    ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                    QFileDevice::ReadOther));
}

// A private "full" device (major 1, minor 7) in the test's own folder, and
// the room file a link to it: were the save to replace the device, it would
// replace only this node, never the system's.
void makeLinkToFullDevice(const QString& folder) {
    const QByteArray device = QFile::encodeName(folder + QStringLiteral("full"));
    ASSERT_EQ(::mknod(device.constData(), S_IFCHR | 0666, makedev(1, 7)), 0)
        << std::strerror(errno);
    ASSERT_EQ(::symlink("full", QFile::encodeName(roomPath(folder)).constData()), 0);
}

class SaveFault : public FormTest, public ::testing::WithParamInterface<FaultCase> {
protected:
    void SetUp() override {
        if (GetParam().needsRoot && ::geteuid() != 0) GTEST_SKIP() << "needs root (mknod)";
        FormTest::SetUp();
        form->Text7->setText(QStringLiteral("Room"));
        if (GetParam().prepare) {
            GetParam().prepare(folder());
        } else {
            QFile old(roomPath(folder()));
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write(kOldBytes);
        }
        ::lstat(QFile::encodeName(roomPath(folder())).constData(), &before_);
        entriesBefore_ = entries();
        calls_.fault = GetParam().fault;
        calls_.error = GetParam().error;
        form->setFileCalls(calls_);
        form->changed = true;
    }

    QStringList entries() const {
        return QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                        QDir::NoDotAndDotDot);
    }

    // What the save was to replace is as it was, and nothing was left beside it.
    void expectNothingChanged() {
        struct stat after {};
        ASSERT_EQ(::lstat(QFile::encodeName(roomPath(folder())).constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before_.st_ino);
        EXPECT_EQ(after.st_mode, before_.st_mode);
        if (S_ISREG(after.st_mode)) {
            QFile file(roomPath(folder()));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), kOldBytes);
        }
        if (S_ISLNK(after.st_mode)) {
            struct stat device {};
            ASSERT_EQ(
                ::lstat(QFile::encodeName(folder() + QStringLiteral("full")).constData(), &device),
                0);
            EXPECT_TRUE(S_ISCHR(device.st_mode));
        }
        EXPECT_EQ(entries(), entriesBefore_);
    }

    void expectFailureTold(const ScriptedPrompter::Question& message) {
        EXPECT_EQ(message.buttons, MessageButtons::Ok);
        EXPECT_TRUE(message.text.contains(QString::fromUtf8("保存できませんでした")))
            << message.text.toStdString();
        EXPECT_TRUE(message.text.contains(roomPath(folder()))) << message.text.toStdString();
        EXPECT_TRUE(message.text.contains(QString::fromUtf8(GetParam().reason)))
            << message.text.toStdString();
        EXPECT_TRUE(message.text.contains(QString::fromUtf8("変わっていません")))
            << message.text.toStdString();
    }

    FailingCalls calls_;
    struct stat before_ {};
    QStringList entriesBefore_;
};

TEST_P(SaveFault, SaveAsKeepsTheOldFileAndTellsTheUser) {
    form->M_save_Click();
    ASSERT_EQ(prompter.asked.size(), 1u);
    expectFailureTold(prompter.asked[0]);
    EXPECT_TRUE(form->changed);
    EXPECT_EQ(form->Text7->text(), QStringLiteral("Room"));
    expectNothingChanged();
}

TEST_P(SaveFault, YesToTheCloseQuestionKeepsTheWindowOpen) {
    prompter.messageAnswers = {kAnswerYes, kAnswerOk};
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(prompter.asked.size(), 2u);
    expectFailureTold(prompter.asked[1]);
    EXPECT_TRUE(form->changed);
    expectNothingChanged();
}

INSTANTIATE_TEST_SUITE_P(
    Table, SaveFault,
    ::testing::Values(
        FaultCase{"NoSpaceAtTheFirstWrite",
                  Fault::FirstWrite,
                  ENOSPC,
                  {},
                  false,
                  "ディスクに空きがありません"},
        FaultCase{"NoSpaceForTheRest",
                  Fault::LaterWrite,
                  ENOSPC,
                  {},
                  false,
                  "ディスクに空きがありません"},
        FaultCase{"QuotaAtTheFirstWrite", Fault::FirstWrite, EDQUOT, {}, false, "上限"},
        FaultCase{"DataSyncFailsWithEio", Fault::DataSync, EIO, {}, false, "エラーが起きました"},
        FaultCase{"DataSyncFailsWithNoSpace",
                  Fault::DataSync,
                  ENOSPC,
                  {},
                  false,
                  "ディスクに空きがありません"},
        FaultCase{"CloseFails", Fault::Close, EIO, {}, false, "閉じられませんでした"},
        FaultCase{"RenameFails", Fault::Rename, EIO, {}, false, "置き換えられませんでした"},
        FaultCase{"FolderSyncFails",
                  Fault::FolderSync,
                  EIO,
                  {},
                  false,
                  "フォルダの更新をディスクに書き込めませんでした"},
        FaultCase{"FolderNotWritable",
                  Fault::CreateTemporary,
                  EACCES,
                  {},
                  false,
                  "書き込む権限がありません"},
        FaultCase{
            "InspectingFails", Fault::Inspect, EIO, {}, false, "ファイルを調べられませんでした"},
        FaultCase{"TooManyOpenFiles",
                  Fault::CreateTemporary,
                  EMFILE,
                  {},
                  false,
                  "開いているファイルが多すぎます"},
        FaultCase{"NameRefusedByTheFileSystem",
                  Fault::Rename,
                  EINVAL,
                  {},
                  false,
                  "ファイルシステムがこの名前を受け付けません"},
        FaultCase{"TargetIsAFifo", Fault::None, 0, makeFifo, false, "通常のファイルではない"},
        FaultCase{"TargetIsReadOnly", Fault::None, 0, makeReadOnlyFile, false,
                  "書き込みが許されていない"},
        FaultCase{"TargetLinksToAFullDevice", Fault::None, 0, makeLinkToFullDevice, true,
                  "通常のファイルではない"}));

// A short write is followed by one for the rest: the file must hold the
// layout whole, as a save without faults writes it.
TEST_F(FormTest, AShortWriteIsFollowedByTheRest) {
    form->Text7->setText(QStringLiteral("Room"));
    form->M_save_Click();
    QFile plain(roomPath(folder()));
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    const QByteArray expected = plain.readAll();
    plain.close();
    ASSERT_TRUE(plain.remove());

    FailingCalls calls;
    calls.fault = Fault::ShortWrite;
    form->setFileCalls(calls);
    form->changed = true;
    form->M_save_Click();
    EXPECT_TRUE(prompter.asked.empty());
    EXPECT_FALSE(form->changed);
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    EXPECT_EQ(plain.readAll(), expected);
}

// A first save whose folder sync fails is reported as failed, so the file
// it made must not stay as if it had been saved.
TEST_F(FormTest, AFirstSaveWhoseFolderSyncFailsLeavesNoFile) {
    FailingCalls calls;
    calls.fault = Fault::FolderSync;
    calls.error = EIO;
    form->setFileCalls(calls);
    form->Text7->setText(QStringLiteral("Room"));
    form->changed = true;
    form->M_save_Click();
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_TRUE(prompter.asked[0].text.contains(QString::fromUtf8("保存できませんでした")));
    EXPECT_TRUE(form->changed);
    EXPECT_FALSE(QFile::exists(roomPath(folder())));
    EXPECT_TRUE(QDir(folder()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// The save folder is made on the first save, through the same calls.
TEST_F(FormTest, ASaveFolderThatCannotBeMadeIsReportedWithItsCause) {
    FailingCalls calls;
    calls.fault = Fault::MakeFolder;
    calls.error = EDQUOT;
    form->setFileCalls(calls);
    form->apppath = folder() + QStringLiteral("Documents/Kovelta/");
    form->Text7->setText(QStringLiteral("Room"));
    form->changed = true;
    form->M_save_Click();
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_TRUE(prompter.asked[0].text.contains(form->apppath));
    EXPECT_TRUE(prompter.asked[0].text.contains(QString::fromUtf8("上限に達しています")))
        << prompter.asked[0].text.toStdString();
    EXPECT_TRUE(form->changed);
    EXPECT_FALSE(QFileInfo::exists(folder() + QStringLiteral("Documents")));
}

// The same refusal without any help from the seam: a folder the user cannot
// write. Root writes anywhere, so as root the folder is made read-only by a
// bind mount in a mount namespace of this process's own, which goes away
// with the process; as anyone else its permission bits do it.
class SaveToReadOnlyFolder : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        const QByteArray path = QFile::encodeName(folder_.path());
        if (::geteuid() == 0) {
            if (::unshare(CLONE_NEWNS) != 0 ||
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0 ||
                ::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                        nullptr) != 0) {
                GTEST_SKIP() << "no read-only bind mount here: " << std::strerror(errno);
            }
            mounted_ = path;
        } else {
            ASSERT_EQ(::chmod(path.constData(), 0555), 0);
        }
    }
    void TearDown() override {
        if (!mounted_.isEmpty()) ::umount2(mounted_.constData(), MNT_DETACH);
        ::chmod(QFile::encodeName(folder_.path()).constData(), 0700);
        FormTest::TearDown();
    }
    QByteArray mounted_;
};

TEST_F(SaveToReadOnlyFolder, IsReportedAndKeepsTheLayout) {
    form->Text7->setText(QStringLiteral("Room"));
    form->changed = true;
    form->M_save_Click();
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_TRUE(
        prompter.asked[0].text.contains(QString::fromUtf8("一時ファイルを作れませんでした")))
        << prompter.asked[0].text.toStdString();
    EXPECT_TRUE(form->changed);
    EXPECT_TRUE(QDir(folder()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

}  // namespace
