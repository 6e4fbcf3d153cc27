// A save keeps what users and the system attached to the layout file: its
// owner and group, mode, ACL, extended attributes and other names. Each case
// is saved once and then once more with the disk full, and the file must
// carry all of it after both, with the new bytes after the first and the old
// ones after the second.
#include <grp.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

#include "formfixture.h"
#include "layoutfile/filecalls.h"

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;
constexpr uid_t kDaemon = 1;

const QByteArray kOldBytes = "the layout saved before\r\n";

// The real calls, except that, once full, writing anything but the layout
// already on disk fails as on a full disk: the save's copy of the old
// layout, and putting it back, still go through.
class FullDiskForNewLayouts : public FileCalls {
public:
    bool full = false;
    QByteArray onDisk;
    ssize_t write(int fd, const void* data, size_t size) override {
        if (full && QByteArrayView(static_cast<const char*>(data), size) != onDisk) {
            errno = ENOSPC;
            return -1;
        }
        return FileCalls::write(fd, data, size);
    }
};

// Everything about a file that a save must keep.
struct FileState {
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
    nlink_t links = 0;
    ino_t inode = 0;
    std::map<QByteArray, QByteArray> attributes;  // the ACL among them
    QByteArray bytes;
};

FileState stateOf(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    FileState state;
    struct stat status {};
    EXPECT_EQ(::lstat(name.constData(), &status), 0) << path.toStdString();
    state.owner = status.st_uid;
    state.group = status.st_gid;
    state.mode = status.st_mode;
    state.links = status.st_nlink;
    state.inode = status.st_ino;
    char list[4096];
    const ssize_t size = ::llistxattr(name.constData(), list, sizeof list);
    for (ssize_t at = 0; at < size; at += static_cast<ssize_t>(std::strlen(list + at)) + 1) {
        char value[4096];
        const ssize_t length = ::lgetxattr(name.constData(), list + at, value, sizeof value);
        state.attributes[QByteArray(list + at)] = QByteArray(value, length);
    }
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) state.bytes = file.readAll();
    return state;
}

void expectSameAttachments(const FileState& after, const FileState& before) {
    EXPECT_EQ(after.owner, before.owner);
    EXPECT_EQ(after.group, before.group);
    EXPECT_EQ(after.mode, before.mode) << std::oct << after.mode << " " << before.mode;
    EXPECT_EQ(after.links, before.links);
    EXPECT_EQ(after.attributes, before.attributes);
}

void run(const QStringList& command) {
    QProcess process;
    process.start(command.first(), command.mid(1));
    ASSERT_TRUE(process.waitForFinished(10000)) << command.join(' ').toStdString();
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

// How the room file is set up, beyond holding kOldBytes.
enum class Path { Replaced, WrittenInPlace };
struct AttachmentCase {
    const char* name;
    std::function<void(const QString& room)> prepare;
    bool asNobody;  // saved by an ordinary user (root runs the test)
    Path path;
};

void PrintTo(const AttachmentCase& c, std::ostream* os) {
    *os << c.name;
}

void setAcl(const QString& room) {
    run({QStringLiteral("setfacl"), QStringLiteral("-m"), QStringLiteral("u:nobody:rw-"), room});
}

void setAttribute(const QString& room) {
    ASSERT_EQ(::setxattr(QFile::encodeName(room).constData(), "user.note", "kept", 4, 0), 0)
        << std::strerror(errno);
}

void linkSecondName(const QString& room) {
    ASSERT_EQ(::link(QFile::encodeName(room).constData(),
                     QFile::encodeName(room + QStringLiteral(".second")).constData()),
              0);
}

void makePrivate(const QString& room) {
    ASSERT_EQ(::chmod(QFile::encodeName(room).constData(), 0600), 0);
}

void giveTo(const QString& room, uid_t owner, gid_t group, mode_t mode) {
    const QByteArray name = QFile::encodeName(room);
    ASSERT_EQ(::chown(name.constData(), owner, group), 0);
    ASSERT_EQ(::chmod(name.constData(), mode), 0);
}

// Root acting as nobody (only the effective ids, so that it can come back)
// until this goes, even when a test stops half-way.
struct ActingAsNobody {
    ActingAsNobody() {
        groups_.resize(static_cast<size_t>(std::max(::getgroups(0, nullptr), 0)));
        groups_.resize(static_cast<size_t>(
            std::max(::getgroups(static_cast<int>(groups_.size()), groups_.data()), 0)));
        acting =
            ::setgroups(0, nullptr) == 0 && ::setegid(kNogroup) == 0 && ::seteuid(kNobody) == 0;
    }
    ~ActingAsNobody() {
        EXPECT_EQ(::seteuid(0), 0);
        EXPECT_EQ(::setegid(0), 0);
        EXPECT_EQ(::setgroups(groups_.size(), groups_.data()), 0);
    }
    ActingAsNobody(const ActingAsNobody&) = delete;
    ActingAsNobody& operator=(const ActingAsNobody&) = delete;
    bool acting = false;

private:
    std::vector<gid_t> groups_;
};

class SaveAttachments : public FormTest, public ::testing::WithParamInterface<AttachmentCase> {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to set owners and to act as nobody";
        FormTest::SetUp();
        // nobody must reach the folder and make its files there.
        ASSERT_EQ(::chmod(QFile::encodeName(folder_.path()).constData(), 0777), 0);
        form->Text7->setText(QStringLiteral("Room"));
        QFile old(room());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(kOldBytes);
        old.close();
        GetParam().prepare(room());
        form->setFileCalls(calls_);
    }

    QString room() const { return folder() + QStringLiteral("Room.txt"); }

    QStringList entries() const {
        return QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                        QDir::NoDotAndDotDot);
    }

    // Saves as nobody when the case asks for it, and comes back to root.
    void save() {
        form->changed = true;
        if (!GetParam().asNobody) {
            form->M_save_Click();
            return;
        }
        const ActingAsNobody nobody;
        ASSERT_TRUE(nobody.acting);
        form->M_save_Click();
    }

    FullDiskForNewLayouts calls_;
};

TEST_P(SaveAttachments, AreKeptBySavingAndByAFailedSave) {
    const FileState before = stateOf(room());
    const QStringList entriesBefore = entries();

    save();
    EXPECT_TRUE(prompter.asked.empty()) << prompter.asked.front().text.toStdString();
    EXPECT_FALSE(form->changed);
    const FileState saved = stateOf(room());
    expectSameAttachments(saved, before);
    EXPECT_NE(saved.bytes, kOldBytes);
    EXPECT_TRUE(saved.bytes.startsWith("\"2.0\"\r\n"));
    EXPECT_EQ(saved.inode == before.inode, GetParam().path == Path::WrittenInPlace);
    if (before.links > 1) {
        EXPECT_EQ(stateOf(room() + QStringLiteral(".second")).bytes, saved.bytes);
    }
    EXPECT_EQ(entries(), entriesBefore);

    // Once more, with no room for the new layout: all is as after the save.
    calls_.full = true;
    calls_.onDisk = saved.bytes;
    form->Text4->setText(QStringLiteral("4000"));
    save();
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_TRUE(prompter.asked[0].text.contains(QString::fromUtf8("ディスクに空きがありません")))
        << prompter.asked[0].text.toStdString();
    EXPECT_TRUE(prompter.asked[0].text.contains(QString::fromUtf8("変わっていません")));
    EXPECT_TRUE(form->changed);
    const FileState failed = stateOf(room());
    expectSameAttachments(failed, before);
    EXPECT_EQ(failed.inode, saved.inode);
    EXPECT_EQ(failed.bytes, saved.bytes);
    EXPECT_EQ(entries(), entriesBefore);
}

TEST_P(SaveAttachments, YesToTheCloseQuestionKeepsTheWindowOpenWhenTheSaveFails) {
    const FileState before = stateOf(room());
    calls_.full = true;
    calls_.onDisk = kOldBytes;
    form->changed = true;
    prompter.messageAnswers = {kAnswerYes, kAnswerOk};
    bool closed = true;
    if (GetParam().asNobody) {
        const ActingAsNobody nobody;
        ASSERT_TRUE(nobody.acting);
        closed = form->close();
    } else {
        closed = form->close();
    }
    EXPECT_FALSE(closed);
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(prompter.asked.size(), 2u);
    EXPECT_TRUE(prompter.asked[1].text.contains(QString::fromUtf8("変わっていません")))
        << prompter.asked[1].text.toStdString();
    EXPECT_TRUE(form->changed);
    const FileState after = stateOf(room());
    expectSameAttachments(after, before);
    EXPECT_EQ(after.inode, before.inode);
    EXPECT_EQ(after.bytes, kOldBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SaveAttachments,
    ::testing::Values(
        AttachmentCase{"Acl", setAcl, false, Path::Replaced},
        AttachmentCase{"AclSavedByItsOwner",
                       [](const QString& room) {
                           giveTo(room, kNobody, kNogroup, 0640);
                           setAcl(room);
                       },
                       true, Path::Replaced},
        AttachmentCase{"ExtendedAttribute", setAttribute, false, Path::Replaced},
        AttachmentCase{"HardLink", linkSecondName, false, Path::WrittenInPlace},
        AttachmentCase{"Mode0600", makePrivate, false, Path::Replaced},
        AttachmentCase{"AnotherUsersFileSavedByRoot",
                       [](const QString& room) { giveTo(room, kDaemon, kNogroup, 0640); }, false,
                       Path::Replaced},
        AttachmentCase{"AnotherUsersFileInASharedGroup",
                       [](const QString& room) { giveTo(room, kDaemon, kNogroup, 0660); }, true,
                       Path::WrittenInPlace},
        AttachmentCase{"HardLinkOfAnotherUsersFile",
                       [](const QString& room) {
                           giveTo(room, kDaemon, kNogroup, 0660);
                           setAttribute(room);
                           linkSecondName(room);
                       },
                       true, Path::WrittenInPlace}));

}  // namespace
