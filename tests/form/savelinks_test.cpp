// Root saving through symbolic links: a link that another user owns is
// never followed, wherever it lies on the way to the file, and the save is
// refused with a message naming it; root's own links are followed.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "formfixture.h"

namespace {

// Each case lays out a root-only folder with a layout in it, plants links that lead there, and
// saves once through them. SetUp builds the tree, lets the case's prepare step add its links, then
// points the form at the case's save folder. The single test body reads the case's refusedLink to
// choose between two sets of checks: the layout behind the links was replaced, or it and its
// folder are untouched. The cases differ in where the link lies and who owns it.
constexpr uid_t kDaemon = 1;

const QByteArray kSecret = "the root-only layout\r\n";

// A file that cannot be opened reads as empty, so a layout that vanished fails the comparison with
// the non-empty kSecret.
QByteArray bytesOf(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct LinkCase {
    // Shown through PrintTo only; the suite is instantiated without a name generator, so gtest
    // numbers the tests.
    const char* name;
    // The save folder, under the test's folder.
    const char* saveFolder;
    // Makes the links under the test's folder, which holds "secret/" (root's
    // only, with "secret.txt" in it) and "home/" (another user's).
    std::function<void(const QString& folder)> prepare;
    // Also selects the branch of the test body, and is the path the message must quote.
    const char* refusedLink;  // under the test's folder; null: the save goes through
};

void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << c.name;
}

// Uses lchown because chown would follow the link and give away its target. The folder that is to
// hold the link must already exist, and the link's own name must be free.
void makeLink(const QString& target, const QString& link, uid_t owner) {
    const QByteArray name = QFile::encodeName(link);
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), name.constData()), 0);
    ASSERT_EQ(::lchown(name.constData(), owner, owner), 0);
}

class SaveThroughLinks : public FormTest, public ::testing::WithParamInterface<LinkCase> {
protected:
    void SetUp() override {
        // Giving a link to another user needs root as well, so the skip comes before anything is
        // made.
        if (::geteuid() != 0) GTEST_SKIP() << "the rule is root's: run as root";
        FormTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(folder() + QStringLiteral("secret")));
        ASSERT_EQ(::chmod(QFile::encodeName(folder() + QStringLiteral("secret")).constData(), 0700),
                  0);
        QFile secret(secretFile());
        ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
        secret.write(kSecret);
        secret.close();
        // Made before prepare runs, since most cases put their link inside home/Documents.
        ASSERT_TRUE(QDir().mkpath(folder() + QStringLiteral("home/Documents")));
        GetParam().prepare(folder());
        // With Text7 set to "secret" the save goes to secret.txt in this folder, so a followed
        // link ends at the very file that holds kSecret.
        form->apppath = folder() + QLatin1String(GetParam().saveFolder) + QLatin1Char('/');
        form->Text7->setText(QStringLiteral("secret"));
        // Set so that the test can tell the outcomes apart: a finished save clears it, a refused
        // one leaves it.
        form->changed = true;
    }
    QString secretFile() const { return folder() + QStringLiteral("secret/secret.txt"); }
    // Hidden entries are listed too, because a save's temporary files have names that begin with a
    // dot.
    QStringList secretFolder() const {
        return QDir(folder() + QStringLiteral("secret"))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
};

TEST_P(SaveThroughLinks, FollowOnlyRootsOwnLinks) {
    form->M_save_Click();
    if (!GetParam().refusedLink) {
        // The streamed text is evaluated only when the check fails, so front() is never called on
        // an empty list.
        EXPECT_TRUE(prompter.asked.empty()) << prompter.asked.front().text.toStdString();
        EXPECT_FALSE(form->changed);
        EXPECT_TRUE(bytesOf(secretFile()).startsWith("\"2.0\"\r\n"));
        return;
    }
    ASSERT_EQ(prompter.asked.size(), 1u);
    const QString text = prompter.asked[0].text;
    EXPECT_TRUE(text.contains(QString::fromUtf8("保存できませんでした"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("「%1」はほかのユーザーのシンボリックリンク")
                                  .arg(folder() + QLatin1String(GetParam().refusedLink))))
        << text.toStdString();
    EXPECT_TRUE(form->changed);
    EXPECT_EQ(bytesOf(secretFile()), kSecret);
    // Catches a temporary file or a new subfolder left behind the link, which the unchanged bytes
    // alone would not show.
    EXPECT_EQ(secretFolder(), QStringList{QStringLiteral("secret.txt")});
}

INSTANTIATE_TEST_SUITE_P(
    Table, SaveThroughLinks,
    ::testing::Values(LinkCase{"AnotherUsersLinkInTheMiddle", "home/Documents/Kovelta",
                               [](const QString& f) {
                                   makeLink(f + QStringLiteral("secret"),
                                            f + QStringLiteral("home/Documents/Kovelta"), kDaemon);
                               },
                               "home/Documents/Kovelta"},
                      // The folder the link sits in is that user's too.
                      LinkCase{"AnotherUsersLinkInTheirOwnFolder", "home/Documents/Kovelta",
                               [](const QString& f) {
                                   const QByteArray documents =
                                       QFile::encodeName(f + QStringLiteral("home/Documents"));
                                   // Here link and folder have the same owner, a match that
                                   // fs.protected_symlinks would accept; the save must still
                                   // refuse.
                                   ASSERT_EQ(::chown(documents.constData(), kDaemon, kDaemon), 0);
                                   makeLink(f + QStringLiteral("secret"),
                                            f + QStringLiteral("home/Documents/Kovelta"), kDaemon);
                               },
                               "home/Documents/Kovelta"},
                      // The save folder does not exist yet: nothing is made where it leads.
                      LinkCase{
                          "AnotherUsersLinkAboveAFolderToBeMade", "home/Documents/Kovelta",
                          [](const QString& f) {
                              // SetUp has already made this folder, and symlink fails on a name
                              // that exists. Were the link followed, the missing Kovelta would be
                              // made as secret/Kovelta, which secretFolder() would list.
                              ASSERT_TRUE(
                                  QDir(f + QStringLiteral("home/Documents")).removeRecursively());
                              makeLink(f + QStringLiteral("secret"),
                                       f + QStringLiteral("home/Documents"), kDaemon);
                          },
                          "home/Documents"},
                      // Root's own link leads to another user's link further on.
                      LinkCase{"AnotherUsersLinkBehindRootsOwn", "rooms",
                               [](const QString& f) {
                                   makeLink(f + QStringLiteral("secret"),
                                            f + QStringLiteral("home/Documents/Kovelta"), kDaemon);
                                   // The path runs from rooms to home/Documents/Kovelta to secret.
                                   // The message must name the second link, not rooms, so checking
                                   // only the links in the path as given would not be enough.
                                   makeLink(f + QStringLiteral("home/Documents/Kovelta"),
                                            f + QStringLiteral("rooms"), 0);
                               },
                               "home/Documents/Kovelta"},
                      LinkCase{"AnotherUsersLinkAsTheFile", "home",
                               [](const QString& f) {
                                   // Every folder on the way is a real one; only the last
                                   // component, the file name the form saves to, is a link.
                                   makeLink(f + QStringLiteral("secret/secret.txt"),
                                            f + QStringLiteral("home/secret.txt"), kDaemon);
                               },
                               "home/secret.txt"},
                      LinkCase{"RootsOwnLinkInTheMiddle", "home/Documents/Kovelta",
                               [](const QString& f) {
                                   // Same path and target as the first case with only the owner
                                   // changed to 0, so ownership alone decides the outcome.
                                   makeLink(f + QStringLiteral("secret"),
                                            f + QStringLiteral("home/Documents/Kovelta"), 0);
                               },
                               nullptr}));

}  // namespace
