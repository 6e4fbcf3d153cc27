// Where layouts go, decided at start-up from what this user may write. The
// unwritable cases need a user whom permissions stop, so CTest runs this
// program through run-unprivileged (as nobody when started by root).
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "scriptedprompter.h"
#include "toolkit/platform.h"
#include "toolkit/qtprinter.h"
#include "window/form1.h"

namespace {

enum class Documents {
    KoveltaFolderPresent,  // ~/Documents/Kovelta already there
    KoveltaFolderMissing,  // ~/Documents there, Kovelta not yet
    DocumentsMissing,      // no ~/Documents at all
    NotCreatable,          // ~/Documents read-only, no Kovelta in it
};
enum class SavesIn { ProgramFolder, DocumentsFolder, Nowhere };

struct SaveFolderCase {
    const char* name;
    bool programFolderWritable;
    Documents documents;
    SavesIn savesIn;
};

// True when a file can be created in `folder` by this process.
bool canCreateFileIn(const QString& folder) {
    QFile probe(folder + QStringLiteral("/.probe"));
    if (!probe.open(QIODevice::WriteOnly)) return false;
    probe.remove();
    return true;
}

// A program folder and a home folder of the test's own; HOME points at the
// latter while the window is built, so the documents folder is inside it.
class SaveFolder : public ::testing::TestWithParam<SaveFolderCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        programFolder = root_.path() + QStringLiteral("/program");
        documentsFolder = root_.path() + QStringLiteral("/home/Documents");
        koveltaFolder = documentsFolder + QStringLiteral("/Kovelta");
        ASSERT_TRUE(QDir().mkpath(programFolder));
        ASSERT_TRUE(QDir().mkpath(documentsFolder));
        savedHome_ = qgetenv("HOME");
        savedConfig_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(root_.path() + QStringLiteral("/home")));
        // The documents folder may be renamed in ~/.config/user-dirs.dirs;
        // the test's home has none, so it is ~/Documents.
        qunsetenv("XDG_CONFIG_HOME");
    }

    void TearDown() override {
        // Writable again, so the temporary folder can be removed.
        for (const QString& f : {programFolder, documentsFolder})
            QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("HOME", savedHome_);
        if (savedConfig_.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", savedConfig_);
    }

    // Takes write permission away from `folder` and checks that it is gone
    // for this process; root ignores permissions.
    void makeReadOnly(const QString& folder) {
        ASSERT_TRUE(QFile::setPermissions(
            folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        if (canCreateFileIn(folder)) {
            GTEST_SKIP() << "this user writes into read-only folders (root?): "
                            "run through tests/unprivileged/run-unprivileged";
        }
    }

    void start() {
        printer = std::make_unique<QtPrinter>(root_.path() + QStringLiteral("/printout.pdf"));
        platform = std::make_unique<Platform>(programFolder, QString());
        form = std::make_unique<Form1>(prompter, *printer, *platform);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    QString programFolder, documentsFolder, koveltaFolder;
    ScriptedPrompter prompter;
    std::unique_ptr<QtPrinter> printer;
    std::unique_ptr<Platform> platform;
    std::unique_ptr<Form1> form;

private:
    QTemporaryDir root_;
    QByteArray savedHome_, savedConfig_;
};

TEST_P(SaveFolder, SaveAsLoadAndUsedPictureUseTheSaveFolder) {
    const SaveFolderCase& c = GetParam();
    if (c.documents == Documents::KoveltaFolderPresent) {
        ASSERT_TRUE(QDir().mkdir(koveltaFolder));
    }
    if (c.documents == Documents::NotCreatable) makeReadOnly(documentsFolder);
    const bool documentsAsWanted =
        c.documents != Documents::DocumentsMissing || QDir(documentsFolder).removeRecursively();
    ASSERT_TRUE(documentsAsWanted);
    if (!c.programFolderWritable) makeReadOnly(programFolder);
    if (IsSkipped()) return;
    start();

    const QString expected = c.savesIn == SavesIn::ProgramFolder ? programFolder : koveltaFolder;
    EXPECT_EQ(form->apppath, expected + QLatin1Char('/'));

    // Load's and Used Picture's dialogs open in it (cancelled here).
    prompter.fileAnswers = {std::nullopt, std::nullopt};
    form->m_load_Click();
    form->m_pict_Click();
    ASSERT_EQ(prompter.asked.size(), 2u);
    EXPECT_EQ(prompter.asked[0].text, expected + QStringLiteral("/*.txt"));
    EXPECT_EQ(prompter.asked[1].text, expected + QStringLiteral("/*.*"));

    // Save as writes there, and nowhere else.
    prompter.asked.clear();
    form->Text7->setText(QStringLiteral("居間"));
    ASSERT_TRUE(form->changed);
    form->M_save_Click();
    const QString inProgram = programFolder + QStringLiteral("/居間.txt");
    const QString inDocuments = koveltaFolder + QStringLiteral("/居間.txt");
    EXPECT_EQ(QFileInfo::exists(inProgram), c.savesIn == SavesIn::ProgramFolder);
    EXPECT_EQ(QFileInfo::exists(inDocuments), c.savesIn == SavesIn::DocumentsFolder);
    if (c.savesIn == SavesIn::Nowhere) {
        // The usual failure message, naming the folder; the layout stays
        // marked as modified.
        ASSERT_EQ(prompter.asked.size(), 1u);
        EXPECT_TRUE(prompter.asked[0].text.contains(koveltaFolder))
            << prompter.asked[0].text.toStdString();
        EXPECT_TRUE(form->changed);
        EXPECT_FALSE(QFileInfo::exists(koveltaFolder));
    } else {
        EXPECT_TRUE(prompter.asked.empty());
        EXPECT_FALSE(form->changed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, SaveFolder,
    ::testing::Values(SaveFolderCase{"WritableProgramFolder", true, Documents::KoveltaFolderPresent,
                                     SavesIn::ProgramFolder},
                      SaveFolderCase{"ReadOnlyProgramFolder", false,
                                     Documents::KoveltaFolderPresent, SavesIn::DocumentsFolder},
                      SaveFolderCase{"KoveltaFolderMissing", false, Documents::KoveltaFolderMissing,
                                     SavesIn::DocumentsFolder},
                      SaveFolderCase{"DocumentsFolderMissing", false, Documents::DocumentsMissing,
                                     SavesIn::DocumentsFolder},
                      SaveFolderCase{"DocumentsFolderNotCreatable", false, Documents::NotCreatable,
                                     SavesIn::Nowhere}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
