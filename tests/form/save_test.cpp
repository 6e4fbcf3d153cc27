/*
 * Saves layouts from the main window into the test's own folder and checks the bytes written, the
 * file's name, the questions asked and what is left on disk after a failure. Most tests set the
 * room name, which becomes the file name, mark the layout changed and then save directly or by
 * closing the window. The changed flag is the common thread: a successful save clears it, while a
 * refusal, a failure or a No leaves it set. Questions go to the scripted prompter, so their
 * answers are queued before the action, in the order the questions come.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <string>
#include <vector>

#include "formfixture.h"
#include "layout/rules/palette.h"
#include "layoutfile/rules/itemwriter.h"

namespace {

// The question must match to the letter, CR LF included, as the tests compare the whole text.
const QString kPrintModeQuestion = QString::fromUtf8(
    "Printmodeが実行されました。\r\n設定等が変わったまま保存される可能性があります。\r\n"
    "保存しますか？");
// Appended to the close question when print mode was used, which is why it starts with a line
// break of its own.
const QString kPrintModeCloseNote = QString::fromUtf8(
    "\r\n※Printmodeが実行されました。\r\n設定等が変わったまま保存される可能性があります。");

class Save : public FormTest {
protected:
    QString roomFile(const QString& room) const { return folder() + room + QStringLiteral(".txt"); }

    // The substitute text has no line feed, so linesOf() turns it into an empty list and the line
    // count checks fail cleanly instead of indexing into nothing.
    static QByteArray readFile(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return "(missing)";
        return file.readAll();
    }

    // Expects each line, the last one too, to end in CR LF. For "a\r\nb\r\n" the split gives
    // "a\r", "b\r" and an empty piece; the piece is dropped and the CRs are cut, which leaves "a"
    // and "b". A last line without its ending would be lost.
    static QList<QByteArray> linesOf(const QByteArray& bytes) {
        QList<QByteArray> lines = bytes.split('\n');
        lines.removeLast();  // after the last line's CR LF
        for (QByteArray& line : lines) line.chop(1);
        return lines;
    }

    // Includes folders and hidden files, so that a temporary file left by a save shows up in the
    // comparison.
    QStringList folderEntries() const {
        return QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    void setRoomName(const QString& name) { form->Text7->setText(name); }

    // The last message shown must be a failure report naming `path`, with
    // only an OK button.
    void expectFailureMessageNaming(const QString& path) {
        // back() on an empty list is undefined, so the helper stops here when no message was
        // shown.
        ASSERT_FALSE(prompter.asked.empty());
        const auto& message = prompter.asked.back();
        EXPECT_EQ(message.buttons, MessageButtons::Ok);
        EXPECT_TRUE(message.text.contains(path)) << message.text.toStdString();
        EXPECT_TRUE(message.text.contains(QString::fromUtf8("保存できません")))
            << message.text.toStdString();
    }
};

// The default layout right after start-up, for Room42, with object i at
// the palette colour in two rows against the right edge of the 8055-wide
// client area.
QByteArray defaultFile(double outerWidth, double outerHeight) {
    // Gives 16 lines: format, window size, room, twelve objects and the options. Object i is
    // therefore on line index 3 + i, which the tests below rely on when they pick out single
    // lines.
    QByteArray file = "\"2.0\"\r\n";
    file += QByteArray::number(outerWidth) + ',' + QByteArray::number(outerHeight) + "\r\n";
    file += "\"Room42\",15,15,\"3000\",\"2000\"\r\n";
    for (int i = 0; i < 12; ++i) {
        // The column within the row, counted from the right edge. Objects 0 and 6 both get column
        // 0 and x = 8055 - 615 = 7440, with y 0 and 375; objects 5 and 11 end up leftmost at 8055
        // - 6 * 615 = 4365.
        const int k = i < 6 ? i : i - 6;
        file += "\"Object\"," + QByteArray::number(8055 - (k + 1) * 615) + ',' +
                (i < 6 ? "0" : "375") + ",\"615\",\"375\",1,\"B\"," +
                QByteArray::number(InitialPalette[i]) + "\r\n";
    }
    file += "#TRUE#,#FALSE#,#TRUE#,#FALSE#,\"\"\r\n";
    return file;
}

TEST_F(Save, DefaultLayoutGivesTheDocumentedLines) {
    setRoomName(QStringLiteral("Room42"));
    // Set by hand so that the check at the end proves the save cleared it; on a fresh window it
    // could be false anyway.
    form->changed = true;
    form->M_save->trigger();
    EXPECT_TRUE(prompter.asked.empty());
    const QByteArray bytes = readFile(roomFile(QStringLiteral("Room42")));
    EXPECT_EQ(bytes.toStdString(),
              defaultFile(form->outerWidth(), form->outerHeight()).toStdString());
    // The same file once more against literal lines. A mistake in the arithmetic of defaultFile()
    // would not be noticed if that helper were the only yardstick.
    const auto lines = linesOf(bytes);
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[0], "\"2.0\"");
    EXPECT_EQ(lines[2], "\"Room42\",15,15,\"3000\",\"2000\"");
    EXPECT_EQ(lines[3], "\"Object\",7440,0,\"615\",\"375\",1,\"B\",12640511");
    EXPECT_EQ(lines[15], "#TRUE#,#FALSE#,#TRUE#,#FALSE#,\"\"");
    EXPECT_FALSE(form->changed);
}

// Sets unusual values for objects 1 and 2, which are on line indexes 4 and 5. Numbers such as the
// room's position are written bare, while the contents of text fields are quoted as typed, even
// "abc" in a size field.
TEST_F(Save, WritesEveryKindOfValue) {
    setRoomName(QString::fromUtf8("居間"));
    form->roomx = 0.1;
    form->roomy = -30;
    form->Text4->setText(QStringLiteral("3000.5"));
    form->Text5->setText(QStringLiteral("abc"));
    form->Text1[1]->setText(QString::fromUtf8("ベッド"));
    form->Picture1[1]->twips().move(770.25, -45);
    form->Text2[1]->setText(QStringLiteral("1200"));
    form->Check1[1]->setValue(2);
    form->Picture1[1]->setTag(QStringLiteral("C"));
    // A colour with its top bit set is written as a signed 32-bit number: 0x8000000F is
    // 2147483663, and less 4294967296 that gives the -2147483633 expected below.
    form->Text1[1]->setBackgroundColour(0x8000000F);
    form->Check1[2]->setValue(0);
    form->m_datavis->setCheckMark(false);
    form->m_capt->setCheckMark(true);
    form->m_outline->setCheckMark(false);
    form->m_pict->setCheckMark(true);
    form->picpath = QStringLiteral("/home/user/floor plan.png");
    form->M_save_Click();

    const auto lines = linesOf(readFile(roomFile(QString::fromUtf8("居間"))));
    ASSERT_EQ(lines.size(), 16);
    // The room name is in CP932, two bytes for each of its two characters, while the name of the
    // file on disk is UTF-8.
    EXPECT_EQ(lines[2].toStdString(), "\"\x8B\x8F\x8A\xD4\",0.1,-30,\"3000.5\",\"abc\"");
    EXPECT_EQ(lines[4].toStdString(),
              "\"\x83\x78\x83\x62\x83\x68\",770.25,-45,\"1200\",\"375\",2,\"C\",-2147483633");
    // Object 2 differs from the default in its check value alone, the 0 after the sizes. Its x is
    // 8055 - 3 * 615 = 6210.
    EXPECT_EQ(lines[5].toStdString(), "\"Object\",6210,0,\"615\",\"375\",0,\"B\",33023");
    // The four flags follow the order data, captions, outline, picture, each the opposite of its
    // default, with the picture's path last.
    EXPECT_EQ(lines[15].toStdString(),
              "#FALSE#,#TRUE#,#FALSE#,#TRUE#,\"/home/user/floor plan.png\"");
}

struct NameCase {
    const char* name;
    const char* fileName;      // UTF-8, in the program folder
    const char* roomLineItem;  // the first item of line 3, in CP932
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << '[' << c.name << ']';
}

class SaveName : public Save, public ::testing::WithParamInterface<NameCase> {};

TEST_P(SaveName, NamesTheFileAfterTheRoom) {
    const auto& c = GetParam();
    setRoomName(QString::fromUtf8(c.name));
    form->M_save_Click();
    // The name on disk, as the file system holds it: UTF-8.
    std::vector<std::string> names;
    // Reads the names through the standard library, so they are compared as raw bytes without Qt
    // decoding them first. Expecting exactly one entry also shows that the save left no temporary
    // file.
    for (const auto& entry : std::filesystem::directory_iterator(folder().toStdString()))
        names.push_back(entry.path().filename().native());
    EXPECT_EQ(names, std::vector<std::string>{c.fileName});
    const auto lines = linesOf(readFile(folder() + QString::fromUtf8(c.fileName)));
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[2].toStdString(), std::string(c.roomLineItem) + ",15,15,\"3000\",\"2000\"");
}

// The name is taken literally, with ".txt" added: an empty room gives ".txt", and ".." gives
// "...txt", an ordinary hidden file and not the parent folder.
INSTANTIATE_TEST_SUITE_P(Table, SaveName,
                         ::testing::Values(NameCase{"Room42", "Room42.txt", "\"Room42\""},
                                           NameCase{"", ".txt", "\"\""},
                                           NameCase{"居間", "居間.txt", "\"\x8B\x8F\x8A\xD4\""},
                                           NameCase{"..", "...txt", "\"..\""}));

TEST_F(Save, ReplacesAnOldFileWithoutAsking) {
    setRoomName(QStringLiteral("Room42"));
    QFile old(roomFile(QStringLiteral("Room42")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old layout, longer than the new one would be if it were only appended to.");
    old.close();
    form->M_save_Click();
    EXPECT_TRUE(prompter.asked.empty());
    // Comparing the complete contents shows that no part of the old text survives, either before
    // the new layout or after it.
    EXPECT_EQ(readFile(roomFile(QStringLiteral("Room42"))).toStdString(),
              defaultFile(form->outerWidth(), form->outerHeight()).toStdString());
}

TEST_F(Save, WhileMaximizedWritesTheNormalSizeAndStaysMaximized) {
    const double normalWidth = form->outerWidth();
    const double normalHeight = form->outerHeight();
    form->setWindowState(Qt::WindowMaximized);
    processEvents();
    // If maximizing did not change the size, the check of the second line could not tell the
    // normal size from the current one and would prove nothing.
    ASSERT_NE(form->outerWidth(), normalWidth);
    setRoomName(QStringLiteral("Room42"));
    form->M_save_Click();
    processEvents();
    const auto lines = linesOf(readFile(roomFile(QStringLiteral("Room42"))));
    ASSERT_EQ(lines.size(), 16);
    // numberItem() formats the sizes measured before maximizing, so the comparison does not depend
    // on how fractions are written.
    EXPECT_EQ(
        lines[1].toStdString(),
        (numberItem(normalWidth) + QLatin1Char(',') + numberItem(normalHeight)).toStdString());
    EXPECT_EQ(form->stateValue(), WindowStateValue::Maximized);
    EXPECT_NE(form->outerWidth(), normalWidth);
}

class SaveAfterPrintMode : public Save, public ::testing::WithParamInterface<int> {};

TEST_P(SaveAfterPrintMode, AsksFirst) {
    const int answer = GetParam();
    setRoomName(QStringLiteral("Room42"));
    form->printmodeused = true;
    form->changed = true;
    prompter.messageAnswers = {answer};
    form->M_save_Click();
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.asked[0].text, kPrintModeQuestion);
    EXPECT_EQ(prompter.asked[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(prompter.asked[0].title.isEmpty());
    EXPECT_EQ(QFileInfo::exists(roomFile(QStringLiteral("Room42"))), answer == kAnswerYes);
    // Yes saves and clears the flag; No writes nothing and must leave the layout marked as
    // changed, so that closing later still asks.
    EXPECT_EQ(form->changed, answer == kAnswerNo);
}

INSTANTIATE_TEST_SUITE_P(YesOrNo, SaveAfterPrintMode, ::testing::Values(kAnswerYes, kAnswerNo));

struct CloseCase {
    const char* name;
    bool changed;
    bool printmodeused;
    // When this is empty nothing is queued, and the test checks that the window closed without a
    // question.
    std::optional<int> answer;  // nothing: no question expected
    bool closes;
    bool saves;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class Close : public Save, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(Close, AsksOnlyWhenChanged) {
    const auto& c = GetParam();
    setRoomName(QStringLiteral("Room42"));
    form->changed = c.changed;
    form->printmodeused = c.printmodeused;
    if (c.answer) prompter.messageAnswers = {*c.answer};

    // close() returns whether the window accepted the request. Question, answer and save all take
    // place inside the call, so the results can be checked straight after it.
    EXPECT_EQ(form->close(), c.closes);
    EXPECT_EQ(form->isVisible(), !c.closes);
    EXPECT_EQ(QFileInfo::exists(roomFile(QStringLiteral("Room42"))), c.saves);
    if (!c.answer) {
        EXPECT_TRUE(prompter.asked.empty());
        return;
    }
    // One question also covers the print mode cases: the warning is part of the close question,
    // and the save that follows a Yes does not ask about print mode again.
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.asked[0].text, QString::fromUtf8("[Room42] 保存して終了しますか？") +
                                          (c.printmodeused ? kPrintModeCloseNote : QString()));
    EXPECT_EQ(prompter.asked[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_TRUE(prompter.asked[0].title.isEmpty());
    // Holds for each case that asks: Yes clears the flag through the save, while No and Cancel
    // both leave it set, although No closes the window.
    EXPECT_EQ(form->changed, !c.saves);
}

// Print mode by itself is no reason to ask on closing; what counts is the changed flag, as the
// second case shows.
INSTANTIATE_TEST_SUITE_P(
    Table, Close,
    ::testing::Values(CloseCase{"Unchanged", false, false, std::nullopt, true, false},
                      CloseCase{"UnchangedAfterPrintMode", false, true, std::nullopt, true, false},
                      CloseCase{"Cancel", true, false, kAnswerCancel, false, false},
                      CloseCase{"No", true, false, kAnswerNo, true, false},
                      CloseCase{"Yes", true, false, kAnswerYes, true, true},
                      CloseCase{"YesAfterPrintMode", true, true, kAnswerYes, true, true},
                      CloseCase{"CancelAfterPrintMode", true, true, kAnswerCancel, false, false}));

TEST_F(Save, ClosingAfterASaveAsksNothing) {
    form->changed = true;
    form->M_save_Click();
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(prompter.asked.empty());
}

// A room name that names a folder: the file cannot replace it.
TEST_F(Save, FailureIsReportedAndKeepsTheLayoutChanged) {
    // A file cannot be renamed over or opened in place of a directory, so the save fails even for
    // root, whom file permissions would not stop.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Blocked.txt")));
    setRoomName(QStringLiteral("Blocked"));
    form->changed = true;
    form->M_save_Click();
    expectFailureMessageNaming(roomFile(QStringLiteral("Blocked")));
    EXPECT_TRUE(prompter.asked.back().text.contains(form->apppath));
    EXPECT_TRUE(form->changed);
    EXPECT_TRUE(QFileInfo(roomFile(QStringLiteral("Blocked"))).isDir());
    // The folder in the way is the sole entry left, so the failed save has also cleaned up any
    // temporary file of its own.
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("Blocked.txt")});
    EXPECT_EQ(form->Text7->text(), QStringLiteral("Blocked"));
}

TEST_F(Save, MakesAMissingSaveFolder) {
    // Two levels are missing, Documents and Kovelta inside it, so making just the last folder
    // would not be enough. The path ends in a slash because the file name is appended to it
    // directly.
    form->apppath = folder() + QStringLiteral("Documents/Kovelta/");
    setRoomName(QStringLiteral("Room42"));
    form->changed = true;
    form->M_save_Click();
    EXPECT_TRUE(prompter.asked.empty());
    EXPECT_FALSE(form->changed);
    EXPECT_EQ(readFile(form->apppath + QStringLiteral("Room42.txt")).toStdString(),
              defaultFile(form->outerWidth(), form->outerHeight()).toStdString());
}

// A file stands where the save folder's parent should be.
TEST_F(Save, ASaveFolderThatCannotBeMadeIsReported) {
    QFile blocker(folder() + QStringLiteral("Documents"));
    // An ordinary file with the name of the parent folder makes creating the folder below it
    // impossible, for root as well.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    form->apppath = folder() + QStringLiteral("Documents/Kovelta/");
    setRoomName(QStringLiteral("Room42"));
    form->changed = true;
    form->M_save_Click();
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.asked[0].buttons, MessageButtons::Ok);
    EXPECT_TRUE(prompter.asked[0].text.contains(form->apppath));
    EXPECT_TRUE(prompter.asked[0].text.contains(QString::fromUtf8("保存できません")));
    EXPECT_TRUE(form->changed);
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("Documents")});
}

TEST_F(Save, KeepsTheReplacedFilesPermissions) {
    setRoomName(QStringLiteral("Room42"));
    QFile old(roomFile(QStringLiteral("Room42")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // 0640 is neither the 0600 usual for a private temporary file nor the 0644 common for a new
    // one, so it can be there afterwards only if it was carried over from the replaced file.
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(old.setPermissions(mode));
    form->M_save_Click();
    EXPECT_TRUE(prompter.asked.empty());
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(roomFile(QStringLiteral("Room42"))).constData(), &status),
              0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_NE(readFile(roomFile(QStringLiteral("Room42"))), QByteArray("old"));
}

// Users link a layout on purpose: the link stays, what it names is replaced.
TEST_F(Save, FollowsALinkAndKeepsIt) {
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("kept")));
    QFile real(folder() + QStringLiteral("kept/real.txt"));
    ASSERT_TRUE(real.open(QIODevice::WriteOnly));
    real.write("old");
    real.close();
    // The link's target is relative and counts from the folder the link is in, not from the
    // working directory. A save that resolved it wrongly would not find kept/real.txt.
    ASSERT_TRUE(QFile::link(QStringLiteral("kept/real.txt"), roomFile(QStringLiteral("Room42"))));
    setRoomName(QStringLiteral("Room42"));
    form->M_save_Click();
    EXPECT_TRUE(prompter.asked.empty());
    EXPECT_TRUE(QFileInfo(roomFile(QStringLiteral("Room42"))).isSymLink());
    EXPECT_EQ(readFile(folder() + QStringLiteral("kept/real.txt")).toStdString(),
              defaultFile(form->outerWidth(), form->outerHeight()).toStdString());
    // The target's folder is checked too, since a temporary file may be made next to the file that
    // is really replaced.
    EXPECT_EQ(QDir(folder() + QStringLiteral("kept")).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("real.txt")});
}

// A save that was killed leaves its temporary file; the next save removes
// it, but never one that a save still running holds.
TEST_F(Save, RemovesWhatAKilledSaveLeftBehind) {
    const QString stale = folder() + QStringLiteral(".kovelta-save-stale123");
    const QString busy = folder() + QStringLiteral(".kovelta-save-busy1234");
    // A layout whose room is called after the prefix is no leftover.
    const QString layout = folder() + QStringLiteral(".kovelta-save-room1234.txt");
    for (const QString& name : {stale, busy, layout}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("half a layout");
    }
    const int holder = ::open(QFile::encodeName(busy).constData(), O_RDONLY);
    ASSERT_GE(holder, 0);
    // flock() belongs to the open file and not to the process, so a second open of the same file
    // within this process meets the lock just as another process would. That lets the test play
    // the save that is still running.
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    setRoomName(QStringLiteral("Room42"));
    form->M_save_Click();
    ::close(holder);
    // Just the unlocked leftover is gone. The lock is held until after the save, so the busy file
    // was protected for the whole of the clean-up.
    EXPECT_EQ(folderEntries(), (QStringList{QStringLiteral(".kovelta-save-busy1234"),
                                            QStringLiteral(".kovelta-save-room1234.txt"),
                                            QStringLiteral("Room42.txt")}));
}

TEST_F(Save, ALayoutTooLargeToReadBackIsRefused) {
    // Twelve names of 60000 characters at two bytes each come to 1440000 bytes, before anything
    // else in the layout is counted.
    const QString longText(60000, QChar(0x3042));  // two bytes each in the file
    for (int i = 0; i < 12; ++i) form->Text1[i]->setText(longText);
    setRoomName(QStringLiteral("Room42"));
    form->changed = true;
    form->M_save_Click();
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_TRUE(prompter.asked[0].text.contains(QString::fromUtf8("大きすぎます")))
        << prompter.asked[0].text.toStdString();
    EXPECT_TRUE(form->changed);
    // The refusal has to come before anything reaches the disk, so neither a layout nor a
    // temporary file may be found.
    EXPECT_TRUE(folderEntries().isEmpty());
}

TEST_F(Save, CloseKeepsTheWindowOpenWhenItsSaveFails) {
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Blocked.txt")));
    setRoomName(QStringLiteral("Blocked"));
    form->changed = true;
    // Two answers for two messages: Yes to the close question, then OK to the failure report that
    // the save brings up.
    prompter.messageAnswers = {kAnswerYes, kAnswerOk};
    // A Yes whose save fails must act like a Cancel, or the window would close and take the
    // unsaved layout with it.
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(prompter.asked.size(), 2u);
    expectFailureMessageNaming(roomFile(QStringLiteral("Blocked")));
    EXPECT_TRUE(form->changed);
}

struct RefusedCase {
    const char* name;
    QString room;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveRefusedName : public Save, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(SaveRefusedName, WritesNothingAnywhere) {
    setRoomName(GetParam().room);
    form->changed = true;
    prompter.messageAnswers = {kAnswerYes, kAnswerOk};
    // Goes through close() and not the save command, so a refused name is also shown to keep the
    // window open.
    EXPECT_FALSE(form->close());
    ASSERT_EQ(prompter.asked.size(), 2u);
    EXPECT_EQ(prompter.asked[1].buttons, MessageButtons::Ok);
    EXPECT_TRUE(prompter.asked[1].text.contains(QString::fromUtf8("保存できません")));
    EXPECT_TRUE(form->changed);
    EXPECT_TRUE(folderEntries().isEmpty());
    // folderEntries() sees nothing outside the test's folder, so the place that "../escape" would
    // lead to is looked at separately.
    EXPECT_FALSE(QFileInfo::exists(folder() + QStringLiteral("../escape.txt")));
}

// Covers both kinds of separator, climbing upwards and a path from the root. The NUL has to be
// added as a QChar; a path handed to the system as a C string would end there, at "a".
INSTANTIATE_TEST_SUITE_P(
    Table, SaveRefusedName,
    ::testing::Values(RefusedCase{"ParentFolder", QStringLiteral("../escape")},
                      RefusedCase{"SubFolder", QStringLiteral("sub/room")},
                      RefusedCase{"Backslash", QStringLiteral("..\\escape")},
                      RefusedCase{"AbsolutePath", QStringLiteral("/tmp/escape")},
                      RefusedCase{"Nul", QStringLiteral("a") + QChar(0) + QStringLiteral("b")}));

struct RoundTripCase {
    const char* label;
    QString room;
    // The characters the refusal must name; empty when the name must save,
    // load back as itself and save again to the same file and bytes.
    QString refused;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.label;
}

class RoomNameRoundTrip : public Save, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(RoomNameRoundTrip, SavesOnlyANameThatReadsBackAsItself) {
    const auto& c = GetParam();
    setRoomName(c.room);
    form->changed = true;
    form->M_save_Click();
    // The refusal must quote just the characters at fault and not the whole name: for "Room😀" it
    // shows 「😀」, and for "Café" it shows 「é」.
    if (!c.refused.isEmpty()) {
        ASSERT_EQ(prompter.asked.size(), 1u);
        EXPECT_EQ(prompter.asked[0].buttons, MessageButtons::Ok);
        EXPECT_TRUE(prompter.asked[0].text.contains(QString::fromUtf8("保存できません")));
        EXPECT_TRUE(prompter.asked[0].text.contains(QString::fromUtf8("「") + c.refused +
                                                    QString::fromUtf8("」")))
            << prompter.asked[0].text.toStdString();
        EXPECT_TRUE(form->changed);
        EXPECT_TRUE(folderEntries().isEmpty());
        return;
    }
    // The streamed text is evaluated only if the assertion fails, so reading asked[0] is no
    // problem while the list is empty.
    ASSERT_TRUE(prompter.asked.empty()) << prompter.asked[0].text.toStdString();
    const QString file = roomFile(c.room);
    const QByteArray first = readFile(file);
    // Resets the window first, so that the room name checked next comes from the file and is not
    // simply still in its field.
    form->init();
    form->loadfile(file);
    EXPECT_EQ(form->Text7->text(), c.room);
    form->M_save_Click();
    EXPECT_TRUE(prompter.asked.empty());
    // Saving again under the name that was read back must hit the same file; a name changed by the
    // round trip would leave a second entry here.
    EXPECT_EQ(folderEntries(), QStringList{c.room + QStringLiteral(".txt")});
    EXPECT_EQ(readFile(file), first);
}

// The refused names hold characters that CP932 lacks or gives back as others, or the quote that
// delimits texts in the file. The accepted Japanese name has the full-width tilde, a different
// character from the refused wave dash though it looks alike. The longest name has 251 letters and
// with ".txt" reaches 255 bytes, the usual limit for a file name on Linux.
INSTANTIATE_TEST_SUITE_P(
    Table, RoomNameRoundTrip,
    ::testing::Values(RoundTripCase{"Hangul", QString::fromUtf8("거실"), QString::fromUtf8("거실")},
                      RoundTripCase{"Emoji", QString::fromUtf8("Room😀"), QString::fromUtf8("😀")},
                      RoundTripCase{"YenSign", QString::fromUtf8("価格¥100"),
                                    QString::fromUtf8("¥")},
                      RoundTripCase{"WaveDash", QString::fromUtf8("波〜"), QString::fromUtf8("〜")},
                      RoundTripCase{"DoubleQuote", QStringLiteral("a\"b"), QStringLiteral("\"")},
                      RoundTripCase{"Accent", QString::fromUtf8("Café"), QString::fromUtf8("é")},
                      RoundTripCase{"Japanese", QString::fromUtf8("居間～台所"), QString()},
                      RoundTripCase{"LongestName", QString(251, QLatin1Char('a')), QString()}));

// A name whose file name the file system cannot hold is refused by the save
// itself, with its reason.
TEST_F(Save, ANameTooLongForTheFileSystemIsReported) {
    // Each character exists in CP932, so the check of characters lets the name through. With
    // ".txt" it takes 304 bytes, over the usual limit of 255, although it has far fewer characters
    // than the longest name accepted above.
    setRoomName(QString(100, QChar(0x30A2)));  // 300 bytes in UTF-8
    form->changed = true;
    form->M_save_Click();
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_TRUE(prompter.asked[0].text.contains(QString::fromUtf8("ファイル名が長すぎます")))
        << prompter.asked[0].text.toStdString();
    EXPECT_TRUE(form->changed);
    EXPECT_TRUE(folderEntries().isEmpty());
}

// Other texts are not file names: the user is asked, told which fields hold
// what the file cannot keep; No saves nothing, Yes saves them as stored.
TEST_F(Save, AsksBeforeStoringTextsTheFileCannotHold) {
    setRoomName(QStringLiteral("Room42"));
    form->Text1[2]->setText(QString::fromUtf8("Bed😀"));
    form->Text3[4]->setText(QString::fromUtf8("100¥"));
    form->picpath = QString::fromUtf8("/home/user/거실.png");
    form->changed = true;
    // One answer for each of the two saves below. The No changes nothing, so the second save has
    // to ask again.
    prompter.messageAnswers = {kAnswerNo, kAnswerYes};
    form->M_save_Click();
    ASSERT_EQ(prompter.asked.size(), 1u);
    const QString question = prompter.asked[0].text;
    EXPECT_EQ(prompter.asked[0].buttons, MessageButtons::YesNo);
    // The question counts objects from 1, so index 2 appears as object 3 and index 4 as object 5.
    // Each line names the field and then just the characters that cannot be kept.
    for (const char* line :
         {"オブジェクト3の名前：😀", "オブジェクト5の高さ：¥", "背景画像のファイル名：거실"}) {
        EXPECT_TRUE(question.contains(QString::fromUtf8(line))) << line;
    }
    // Object 1 holds nothing the file cannot store, so it must not be listed.
    EXPECT_FALSE(question.contains(QString::fromUtf8("オブジェクト1")));
    EXPECT_TRUE(form->changed);
    EXPECT_TRUE(folderEntries().isEmpty());

    form->M_save_Click();
    EXPECT_FALSE(form->changed);
    const auto lines = linesOf(readFile(roomFile(QStringLiteral("Room42"))));
    ASSERT_EQ(lines.size(), 16);
    EXPECT_TRUE(lines[5].startsWith("\"Bed?\","));
    // The yen sign is stored as a backslash, and reading the file back would give that instead of
    // the sign; this is the change the user agreed to with Yes.
    EXPECT_TRUE(lines[7].contains(",\"100\\\","));
}

}  // namespace
