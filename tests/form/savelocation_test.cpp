// Where a save goes, and what it refuses to go through: a program folder
// that belongs to the system, another user's link met by root, a save
// folder that has moved away, and folders and files named in bytes that
// are not UTF-8.
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "formfixture.h"
#include "layoutfile/savefolder.h"
#include "toolkit/pathbytes.h"

namespace {

// "レイアウト" in Shift_JIS, as an archive made on Windows names a folder.
const QByteArray kShiftJisName = "\x83\x8C\x83\x43\x83\x41\x83\x45\x83\x67";

// Removes, when it goes, what a test made under a name that is not UTF-8:
// the test's own folder cannot remove such names by itself, since Qt reads
// them as text that names no file.
class RemovedByItsBytes {
public:
    explicit RemovedByItsBytes(QByteArray path) : path_(std::move(path)) {}
    ~RemovedByItsBytes() {
        ::nftw(
            path_.constData(),
            [](const char* name, const struct stat*, int, struct FTW*) { return ::remove(name); },
            8, FTW_DEPTH | FTW_PHYS);
    }
    RemovedByItsBytes(const RemovedByItsBytes&) = delete;
    RemovedByItsBytes& operator=(const RemovedByItsBytes&) = delete;

private:
    QByteArray path_;
};

class SaveLocation : public FormTest {
protected:
    QString room() const { return folder() + QStringLiteral("Room.txt"); }
    bool noFileAt(const QByteArray& path) const {
        struct stat status {};
        return ::lstat(path.constData(), &status) != 0 && errno == ENOENT;
    }
};

// A variable of the test's own names the program folder as one of the
// system's, as /usr/bin is.
TEST_F(SaveLocation, AProgramFolderOfTheSystemIsNeverTheSaveFolder) {
    ASSERT_EQ(saveFolderFor(folder_.path()), folder_.path());
    qputenv("KOVELTA_SYSTEM_FOLDERS", "/nonexistent:" + QFile::encodeName(folder_.path()));
    const QString chosen = saveFolderFor(folder_.path());
    // The same folder through a link is the same folder.
    const QString link = folder() + QStringLiteral("link");
    ASSERT_TRUE(QFile::link(folder_.path(), link));
    const QString throughLink = saveFolderFor(link);
    qunsetenv("KOVELTA_SYSTEM_FOLDERS");
    EXPECT_NE(chosen, folder_.path());
    EXPECT_TRUE(chosen.endsWith(QStringLiteral("/Kovelta"))) << chosen.toStdString();
    EXPECT_EQ(throughLink, chosen);
}

TEST_F(SaveLocation, TheSystemsProgramFoldersAreNeverTheSaveFolder) {
    for (const char* system : {"/usr/bin", "/bin", "/usr/local/bin", "/usr/games"}) {
        if (!QFileInfo(QLatin1String(system)).isDir()) continue;
        EXPECT_NE(saveFolderFor(QLatin1String(system)), QLatin1String(system)) << system;
    }
}

// fs.protected_symlinks, applied in every folder: root does not follow a
// link that another user planted where root saves.
TEST_F(SaveLocation, RootDoesNotFollowAnotherUsersLink) {
    if (::geteuid() != 0) GTEST_SKIP() << "the rule is about root";
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString victim = elsewhere.filePath(QStringLiteral("victim.conf"));
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("setting=1\n");
    file.close();
    ASSERT_EQ(::chmod(QFile::encodeName(victim).constData(), 0600), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder_.path()).constData(), 01777), 0);
    const QByteArray link = QFile::encodeName(room());
    ASSERT_EQ(::symlink(QFile::encodeName(victim).constData(), link.constData()), 0);
    ASSERT_EQ(::lchown(link.constData(), 65534, 65534), 0);

    form->Text7->setText(QStringLiteral("Room"));
    form->changed = true;
    form->M_save_Click();
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_TRUE(
        prompter.asked[0].text.contains(QString::fromUtf8("ほかのユーザーのシンボリックリンク")))
        << prompter.asked[0].text.toStdString();
    EXPECT_TRUE(form->changed);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "setting=1\n");
    EXPECT_EQ(QFileInfo(room()).symLinkTarget(), victim);
}

TEST_F(SaveLocation, RootFollowsItsOwnLink) {
    if (::geteuid() != 0) GTEST_SKIP() << "the rule is about root";
    const QString target = folder() + QStringLiteral("Target.txt");
    ASSERT_TRUE(QFile::link(target, room()));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    form->Text7->setText(QStringLiteral("Room"));
    form->M_save_Click();
    EXPECT_TRUE(prompter.asked.empty());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("\"2.0\"\r\n"));
}

// The folder was there when the program started and has been renamed: the
// save says so, naming it, and does not make it again.
TEST_F(SaveLocation, AFolderThatMovedAwayIsNotMadeAgain) {
    ASSERT_EQ(form->apppath, folder());
    const QString moved = folder_.path() + QStringLiteral(".moved");
    ASSERT_TRUE(QDir().rename(folder_.path(), moved));
    form->Text7->setText(QStringLiteral("Room"));
    form->changed = true;
    form->M_save_Click();
    const bool recreated = QFileInfo::exists(folder_.path());
    ASSERT_TRUE(QDir().rename(moved, folder_.path()) || !recreated);
    EXPECT_FALSE(recreated);
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_TRUE(prompter.asked[0].text.contains(folder()));
    EXPECT_TRUE(prompter.asked[0].text.contains(QString::fromUtf8("見つからない")));
    EXPECT_TRUE(form->changed);
}

TEST_F(SaveLocation, AFolderNamedInShiftJisIsUsedAndSavedIn) {
    const QByteArray programFolder = QFile::encodeName(folder_.path()) + '/' + kShiftJisName;
    const RemovedByItsBytes removed(programFolder);
    ASSERT_EQ(::mkdir(programFolder.constData(), 0755), 0);
    EXPECT_EQ(pathBytes(saveFolderFor(pathText(programFolder))), programFolder);

    form->apppath = pathText(programFolder) + QLatin1Char('/');
    form->Text7->setText(QStringLiteral("Room"));
    form->changed = true;
    form->M_save_Click();
    EXPECT_TRUE(prompter.asked.empty()) << prompter.asked.front().text.toStdString();
    EXPECT_FALSE(form->changed);
    EXPECT_FALSE(noFileAt(programFolder + "/Room.txt"));
}

// A layout named on the command line in such bytes loads.
TEST_F(SaveLocation, ALayoutNamedInShiftJisOnTheCommandLineLoads) {
    form->Text7->setText(QStringLiteral("Loaded"));
    form->M_save_Click();
    const QByteArray named = QFile::encodeName(folder_.path()) + '/' + kShiftJisName + ".txt";
    const RemovedByItsBytes removed(named);
    ASSERT_EQ(::rename(QFile::encodeName(folder() + QStringLiteral("Loaded.txt")).constData(),
                       named.constData()),
              0);
    char program[] = "kovelta";
    QByteArray argument = named;
    char* argv[] = {program, argument.data(), nullptr};
    const Platform fromMain = Platform::fromApplication(2, argv);
    EXPECT_EQ(pathBytes(fromMain.commandLine()), named);

    start(fromMain.commandLine());
    EXPECT_EQ(form->Text7->text(), QStringLiteral("Loaded"));
}

}  // namespace
