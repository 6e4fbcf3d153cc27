/*
 * Drives the main window with simulated clicks, keys and menu actions and checks the recovery file
 * that stands in for a layout not yet saved. Part of it follows the window's own file, which
 * appears with a change, matches what a save would write and goes once the layout is saved,
 * dropped or undone. The rest plants files as an ended or running copy would leave them and calls
 * offerLeftRecoveries() to see what is asked, restored, deleted or reported. Answers must be
 * queued in the scripted prompter before the action that asks for them. The file is written by a
 * separate writer, so the helpers wait for it before they look at the disk.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QSessionManager>
#include <QTest>
#include <cstdio>
#include <functional>

#include "formfixture.h"
#include "layout/rules/messages.h"
#include "layoutstate.h"
#include "recovery/leftrecovery.h"
#include "testprobe.h"

namespace {

// An empty file gives an empty array, and a file that cannot be opened gives nullopt, so comparing
// two results also tells "unreadable" from "empty". Opening follows a symbolic link, unlike
// modeOf() below.
std::optional<QByteArray> fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

// Uses lstat, so for a symbolic link the mode is that of the link itself and not of its target.
// The result is -1 when the path does not exist, which matches no expected mode.
int modeOf(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    // The mask drops the file type bits and keeps the permission bits with setuid, setgid and
    // sticky: a regular file's 0100600 becomes 0600, so the checks can compare against plain octal
    // modes.
    return static_cast<int>(st.st_mode & 07777);
}

// What the program prints on standard error while it lives.
class StderrCapture {
public:
    // Swaps descriptor 2 itself, not just the stdio stream, so that output written past stdio is
    // caught too. What stdio had buffered earlier is flushed first, or it would land in the
    // capture.
    StderrCapture() {
        std::fflush(stderr);
        saved_ = ::dup(2);
        std::FILE* file = std::tmpfile();
        // The duplicate keeps the temporary file alive after fclose; tmpfile() has no name to open
        // it by again.
        fd_ = ::dup(::fileno(file));
        std::fclose(file);
        ::dup2(fd_, 2);
    }
    ~StderrCapture() { restore(); }
    // Ends the capture before reading. restore() flushes stderr into the temporary file and gives
    // descriptor 2 back; what is printed afterwards goes to the real standard error and is not in
    // the result.
    QByteArray text() {
        restore();
        QByteArray bytes;
        char buffer[4096];
        ::lseek(fd_, 0, SEEK_SET);
        // The captured descriptor shares its file offset with the one that was written through, so
        // after the output it stands at the end. Without the rewind to 0 just before, the first
        // read would return nothing.
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) bytes.append(buffer, n);
        return bytes;
    }

private:
    // Runs from both text() and the destructor. The -1 left in saved_ turns the second call into a
    // no-op, so a test that leaves early still gets its standard error back.
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }
    int saved_ = -1;
    int fd_ = -1;
};

// The harness members are made public here because the case tables below hold plain lambdas, which
// are not members of the fixture and reach it through a Recovery reference.
class Recovery : public FormTest {
public:
    using FormHarness::drag;
    using FormHarness::folder;
    using FormHarness::processEvents;
    using FormHarness::send;
    // Converts twips to the pixels that mouse events carry, at 15 twips to the pixel: (600, 450)
    // becomes (40, 30).
    static QPointF pixels(double xTwips, double yTwips) { return QPointF(xTwips, yTwips) / 15; }
    void rightPress(int index, Qt::KeyboardModifiers mods = {}) {
        QTest::mouseClick(form->Picture1[index], Qt::RightButton, mods, QPoint(5, 5));
        processEvents();
    }
    // Goes through a real click and key presses, so that the field's focus and edit handling run
    // as they do for a user. selectAll() makes the typed text replace the old text instead of
    // being inserted into it.
    void typeInto(TextField* field, const QString& text) {
        QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
        processEvents();
        field->selectAll();
        QTest::keyClicks(field, text);
        processEvents();
    }
    // Sends Ctrl+Z to whatever has the focus, as the keyboard would, and to the window when no
    // widget has it.
    void undo() {
        QWidget* w = QApplication::focusWidget();
        QTest::keyClick(w ? w : form.get(), Qt::Key_Z, Qt::ControlModifier);
        processEvents();
    }

    QString ownFile() const { return form->recovery.path(); }
    // Once the recovery file's writer has done what it was handed.
    bool ownFileExists() const {
        // Without this wait the answer would depend on whether the writer had already got to the
        // last write or removal.
        form->recovery.waitUntilWritten();
        return QFile::exists(ownFile());
    }
    // Gives nullopt when the file cannot be opened, so has_value() on the result covers both that
    // the file is there and that it could be read back as a record.
    std::optional<RecoveryRecord> ownRecord() const {
        form->recovery.waitUntilWritten();
        const auto bytes = fileBytes(ownFile());
        if (!bytes) return std::nullopt;
        return readRecoveryFile(*bytes);
    }
    QString roomFile() const { return form->apppath + form->Text7->text() + ".txt"; }
    // Save as, answering the print-mode question when it comes; the bytes
    // written.
    QByteArray saveAs() {
        // A save after print mode asks for confirmation first. The answer is queued only in that
        // case, since an answer nobody takes would stay in the queue for a later question.
        if (form->printmodeused) prompter.messageAnswers.push_back(kAnswerYes);
        form->M_save->trigger();
        processEvents();
        // The substitute text equals no layout, so a save that wrote nothing shows up as a
        // readable mismatch in the comparison that follows.
        return fileBytes(roomFile()).value_or(QByteArray("(not saved)"));
    }

    static QString layoutFile(const char* name) {
        return QStringLiteral(KOVELTA_TEST_DATA "/layouts/") + QLatin1String(name);
    }
    static QByteArray furnished() { return *fileBytes(layoutFile("furnished-2.0.txt")); }

    // A recovery file as a copy that has ended left it: written, and no
    // longer held.
    QString leaveRecovery(const QString& room, const QDateTime& time,
                          const QByteArray& layout = furnished()) {
        // The local RecoveryFile plays the other copy: its destruction at the end of this function
        // ends its hold on the file, and the file stays on disk. A test that needs a copy still
        // running keeps such an object alive instead.
        RecoveryFile other(form->recovery.folder());
        other.write(RecoveryRecord{room, time, "/somewhere/a.txt", layout});
        return other.path();
    }
    static QDateTime at(int day, int hour, int minute) {
        return QDateTime(QDate(2027, 1, day), QTime(hour, minute));
    }
    static QString question(const char* room, const char* time) {
        return QStringLiteral(
                   "前回保存されなかった配置「%1」（%2）が残っています。\r\n"
                   "復元しますか？")
            .arg(QString::fromUtf8(room), QString::fromUtf8(time));
    }
};

// --- The file follows every kind of change, holding what Save as writes.

struct ChangeCase {
    const char* name;
    // Performs one user action. It gets the fixture for its helpers, the window for direct access
    // to its controls and the prompter for queuing answers.
    std::function<void(Recovery&, Form1&, ScriptedPrompter&)> change;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in messages instead
// of the raw bytes of the struct.
void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class EveryChange : public Recovery, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(EveryChange, TheRecoveryFileHoldsWhatSaveAsWrites) {
    ASSERT_FALSE(ownFileExists()) << "nothing to recover at start";
    GetParam().change(*this, *form, prompter);
    processEvents();
    // The record has to be read before saveAs(), because a successful save removes the recovery
    // file.
    const auto record = ownRecord();
    ASSERT_TRUE(record.has_value()) << "no whole recovery file after the change";
    EXPECT_EQ(record->room, form->Text7->text());
    // secsTo() counts from the record's time to now, so a record written two seconds ago gives 2.
    // The minute leaves room for a slow machine while still catching a time that was never set to
    // the present.
    EXPECT_LE(record->time.secsTo(QDateTime::currentDateTimeUtc()), 60);

    const QByteArray saved = saveAs();
    EXPECT_EQ(record->layout, saved);
    EXPECT_FALSE(ownFileExists()) << "saved, there is nothing to recover";
}

// Each entry must leave the layout different from the last saved or starting one, since the test
// expects a recovery file after it. That is why the undo entries make two steps and take back one:
// the drop from the first step is still unsaved.
const ChangeCase kChanges[] = {
    {"Drop", [](Recovery& t, Form1&, ScriptedPrompter&) { t.drag(0, 900, 500); }},
    {"Rotate", [](Recovery& t, Form1&, ScriptedPrompter&) { t.rightPress(2); }},
    {"Shape", [](Recovery& t, Form1&, ScriptedPrompter&) { t.rightPress(4, Qt::ShiftModifier); }},
    {"Hide",
     [](Recovery&, Form1& f, ScriptedPrompter&) {
         QTest::mouseClick(f.Check1[5], Qt::LeftButton, {}, f.Check1[5]->rect().center());
     }},
    {"TypingAnObjectName",  // no change of `changed`, but a change of the layout
     [](Recovery& t, Form1& f, ScriptedPrompter&) { t.typeInto(f.Text1[3], "Bed"); }},
    {"TypingAWidth",
     [](Recovery& t, Form1& f, ScriptedPrompter&) { t.typeInto(f.Text2[3], "1200"); }},
    {"TypingTheRoomName",
     [](Recovery& t, Form1& f, ScriptedPrompter&) { t.typeInto(f.Text7, "Den"); }},
    {"RoomCorner",
     [](Recovery& t, Form1& f, ScriptedPrompter&) {
         QWidget* area = &f.clientArea();
         // Press and release fall on the same point, pixel (40, 30), with Shift held throughout.
         // Both events are needed for the gesture to be complete before the recovery file is
         // examined.
         t.send(area, QEvent::MouseButtonPress, t.pixels(600, 450), Qt::LeftButton, Qt::LeftButton,
                Qt::ShiftModifier);
         t.send(area, QEvent::MouseButtonRelease, t.pixels(600, 450), Qt::LeftButton, Qt::NoButton,
                Qt::ShiftModifier);
     }},
    {"KeyboardMove",
     [](Recovery&, Form1& f, ScriptedPrompter&) {
         f.Text1[2]->setFocus();
         QTest::keyClick(f.Text1[2], Qt::Key_Right, Qt::AltModifier);
     }},
    {"Run",
     [](Recovery&, Form1& f, ScriptedPrompter&) { QTest::mouseClick(f.Command1, Qt::LeftButton); }},
    {"DataVisible", [](Recovery&, Form1& f, ScriptedPrompter&) { f.m_datavis->trigger(); }},
    {"CaptionVisible", [](Recovery&, Form1& f, ScriptedPrompter&) { f.m_capt->trigger(); }},
    {"UsedOutLine", [](Recovery&, Form1& f, ScriptedPrompter&) { f.m_outline->trigger(); }},
    {"UsedPicture",
     [](Recovery&, Form1& f, ScriptedPrompter& p) {
         p.fileAnswers = {QStringLiteral(KOVELTA_TEST_DATA "/picture.gif")};
         f.m_pict->trigger();
     }},
    {"Printmode",
     [](Recovery&, Form1& f, ScriptedPrompter& p) {
         p.messageAnswers = {kAnswerYes};
         f.m_printmode->trigger();
     }},
    {"UndoOfOneOfTwo",
     [](Recovery& t, Form1&, ScriptedPrompter&) {
         t.drag(0, 900, 500);
         t.rightPress(2);
         t.undo();
     }},
    {"UndoOfALoad",
     [](Recovery& t, Form1& f, ScriptedPrompter& p) {
         t.drag(0, 900, 500);
         p.fileAnswers = {Recovery::layoutFile("furnished-2.0.txt")};
         f.m_load->trigger();
         // Loading a file removes the recovery file, as the Load case further down checks. Undoing
         // the load brings the unsaved drop back, so the file has to come back with it.
         t.undo();
     }},
    {"TheWindowResizedAfterAChange",
     [](Recovery& t, Form1& f, ScriptedPrompter&) {
         t.drag(0, 900, 500);
         // The window's outer size is part of a saved layout, on its second line. A resize after
         // the drop must therefore reach the recovery file too, or its bytes would differ from
         // those of the save.
         f.resize(f.width() + 45, f.height() + 30);
         Recovery::processEvents();
     }},
};

INSTANTIATE_TEST_SUITE_P(Table, EveryChange, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// Two changes in a row, each read back straight after it, show that the file follows every step
// and is not written just for the first one.
TEST_F(Recovery, EachChangeIsInTheFileAtOnce) {
    drag(0, 900, 500);
    const auto first = ownRecord();
    rightPress(2);
    const auto second = ownRecord();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->layout, second->layout);
    EXPECT_EQ(second->layout, form->layoutFileBytes());
}

TEST_F(Recovery, NamesTheFileTheLayoutWasLoadedFrom) {
    prompter.fileAnswers = {layoutFile("furnished-2.0.txt")};
    form->m_load->trigger();
    // The load alone leaves nothing to recover, so a change is made after it to bring the file
    // into being. The record then has to name the loaded file in the file system's own encoding.
    rightPress(2);
    const auto record = ownRecord();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->sourceFile, QFile::encodeName(layoutFile("furnished-2.0.txt")));
}

// --- It goes when there is nothing left to recover.

struct RemovalCase {
    const char* name;
    std::function<void(Recovery&, Form1&, ScriptedPrompter&)> act;
    // True when the action does not settle what becomes of the changes, such as a cancelled close,
    // and the file must therefore survive it.
    bool kept;
};

void PrintTo(const RemovalCase& c, std::ostream* os) {
    *os << c.name;
}

class AfterAChange : public Recovery, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(AfterAChange, TheRecoveryFileGoesOnceTheLayoutIsDecidedOn) {
    drag(0, 900, 500);
    ASSERT_TRUE(ownRecord().has_value());
    GetParam().act(*this, *form, prompter);
    processEvents();
    EXPECT_EQ(ownFileExists(), GetParam().kept);
    // Hidden files are counted as well, so a temporary file left beside the recovery file makes
    // the count 2 instead of 1, or 1 instead of 0.
    EXPECT_EQ(QDir(form->recovery.folder()).entryList(QDir::Files | QDir::Hidden).size(),
              GetParam().kept ? 1 : 0)
        << "nothing else is left in the folder";
}

const RemovalCase kRemovals[] = {
    {"SaveAs", [](Recovery& t, Form1&, ScriptedPrompter&) { t.saveAs(); }, false},
    {"UndoToTheLayoutAtStart", [](Recovery& t, Form1&, ScriptedPrompter&) { t.undo(); }, false},
    {"UndoToTheSavedLayout",
     [](Recovery& t, Form1&, ScriptedPrompter&) {
         // After the save the saved layout is the one to return to. Rotating and undoing leads
         // back to it and not to the layout at start, and that is enough for the file to go.
         t.saveAs();
         t.rightPress(2);
         t.undo();
     },
     false},
    {"New", [](Recovery&, Form1& f, ScriptedPrompter&) { f.m_new->trigger(); }, false},
    {"Load",
     [](Recovery&, Form1& f, ScriptedPrompter& p) {
         p.fileAnswers = {Recovery::layoutFile("furnished-2.0.txt")};
         f.m_load->trigger();
     },
     false},
    {"CloseAnsweredNo",
     [](Recovery&, Form1& f, ScriptedPrompter& p) {
         p.messageAnswers = {kAnswerNo};
         EXPECT_TRUE(f.close());
     },
     false},
    {"CloseAnsweredYes",
     [](Recovery&, Form1& f, ScriptedPrompter& p) {
         p.messageAnswers = {kAnswerYes};
         EXPECT_TRUE(f.close());
     },
     false},
    {"CloseCancelled",
     [](Recovery&, Form1& f, ScriptedPrompter& p) {
         p.messageAnswers = {kAnswerCancel};
         EXPECT_FALSE(f.close());
     },
     true},
    {"ACancelledLoad",
     [](Recovery&, Form1& f, ScriptedPrompter& p) {
         p.fileAnswers = {std::nullopt};
         f.m_load->trigger();
     },
     true},
    {"SessionEnd", [](Recovery&, Form1& f, ScriptedPrompter&) { f.sessionEnding(); }, true},
};

INSTANTIATE_TEST_SUITE_P(Table, AfterAChange, ::testing::ValuesIn(kRemovals),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Modes.

TEST_F(Recovery, TheFolderIsTheUsersAloneAndTheFileTooWhateverTheUmask) {
    // With a umask of 0 nothing is masked from the modes the program asks for, so a folder
    // requested as 0777 would really get 0777. The modes checked below must therefore come from
    // the program itself.
    const mode_t old = ::umask(0);
    drag(0, 900, 500);
    const QString nested = stateFolder() + QStringLiteral("/deeper/state/kovelta");
    RecoveryFile other(nested);
    other.write(RecoveryRecord{"Room", QDateTime::currentDateTimeUtc(), {}, "x"});
    // Both writers must finish before the old umask is put back. The umask belongs to the whole
    // process, so a file or folder made later would get its mode under the wrong one.
    other.waitUntilWritten();
    form->recovery.waitUntilWritten();
    ::umask(old);

    EXPECT_EQ(modeOf(form->recovery.folder()), 0700);
    EXPECT_EQ(modeOf(ownFile()), 0600);
    EXPECT_EQ(modeOf(stateFolder() + QStringLiteral("/deeper")), 0700) << "made on the way";
    EXPECT_EQ(modeOf(stateFolder() + QStringLiteral("/deeper/state")), 0700);
    EXPECT_EQ(modeOf(nested), 0700);
    EXPECT_EQ(modeOf(other.path()), 0600);
}

TEST_F(Recovery, AFolderOthersCouldEnterIsClosedToThem) {
    ASSERT_TRUE(QDir().mkpath(form->recovery.folder()));
    // The folder exists before the first write, with 0755 letting others list and enter it. The
    // program has to tighten a folder it finds, not just create new ones with the right mode.
    ASSERT_EQ(::chmod(QFile::encodeName(form->recovery.folder()).constData(), 0755), 0);
    drag(0, 900, 500);
    EXPECT_TRUE(ownRecord().has_value());
    EXPECT_EQ(modeOf(form->recovery.folder()), 0700);
}

// --- The layouts left are offered back.

TEST_F(Recovery, ALeftLayoutIsOfferedAndYesPutsItBackModified) {
    const QString left = leaveRecovery(QStringLiteral("居間"), at(2, 10, 15));
    drag(0, 900, 500);
    // Taken after the drop, so the undo at the end must return to the dropped layout and not to
    // the one at start.
    const LayoutState before = LayoutState::of(*form);
    const int stepsBefore = TestProbe::steps(form->history).count();
    prompter.messageAnswers = {kAnswerYes};
    form->offerLeftRecoveries();
    processEvents();

    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.asked[0].text, question("居間", "2027/01/02 10:15"));
    EXPECT_EQ(prompter.asked[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(prompter.asked[0].title.isEmpty()) << "titled with the program's name";
    EXPECT_TRUE(form->changed);
    // Taking a layout back counts as exactly one undo step, however many fields and objects it
    // changes.
    EXPECT_EQ(TestProbe::steps(form->history).count(), stepsBefore + 1);
    EXPECT_FALSE(QFile::exists(left)) << "taken back, it is this copy's own now";
    const auto own = ownRecord();
    ASSERT_TRUE(own.has_value());
    EXPECT_EQ(own->layout, form->layoutFileBytes());

    // It is the layout of that file, as Save as writes it.
    EXPECT_EQ(saveAs(), furnished());

    undo();
    expectSameLayout(LayoutState::of(*form), before);
}

TEST_F(Recovery, UndoAfterTakingALayoutBackGivesTheLayoutAtStartUnmodified) {
    leaveRecovery(QStringLiteral("居間"), at(2, 10, 15));
    const LayoutState before = LayoutState::of(*form);
    prompter.messageAnswers = {kAnswerYes};
    form->offerLeftRecoveries();
    // Nothing was changed before the offer, so this one undo leads to the starting layout. The
    // window then counts as unmodified and has nothing left to recover.
    undo();
    expectSameLayout(LayoutState::of(*form), before);
    EXPECT_FALSE(form->changed);
    EXPECT_FALSE(ownFileExists());
}

TEST_F(Recovery, NoRemovesTheFileAndLeavesTheLayout) {
    const QString left = leaveRecovery(QStringLiteral("居間"), at(2, 10, 15));
    const LayoutState before = LayoutState::of(*form);
    prompter.messageAnswers = {kAnswerNo};
    form->offerLeftRecoveries();
    EXPECT_EQ(prompter.asked.size(), 1u);
    EXPECT_FALSE(QFile::exists(left));
    expectSameLayout(LayoutState::of(*form), before);
    EXPECT_FALSE(form->changed);
    EXPECT_EQ(TestProbe::steps(form->history).count(), 0);

    // The refused file is gone, so a second round finds nothing to ask about and the number of
    // questions stays at 1.
    form->offerLeftRecoveries();
    EXPECT_EQ(prompter.asked.size(), 1u) << "offered once";
}

// The files are written with the newest in the middle, so neither the order of writing nor its
// reverse gives the expected one. Sorting by time of day alone would fail too, as 23:59 on the 1st
// would come before 10:15 on the 2nd.
TEST_F(Recovery, SeveralAreOfferedNewestFirst) {
    leaveRecovery(QStringLiteral("寝室"), at(1, 9, 5));
    leaveRecovery(QStringLiteral("居間"), at(2, 10, 15));
    leaveRecovery(QStringLiteral("台所"), at(1, 23, 59));
    prompter.messageAnswers = {kAnswerNo, kAnswerNo, kAnswerNo};
    form->offerLeftRecoveries();
    ASSERT_EQ(prompter.asked.size(), 3u);
    EXPECT_EQ(prompter.asked[0].text, question("居間", "2027/01/02 10:15"));
    EXPECT_EQ(prompter.asked[1].text, question("台所", "2027/01/01 23:59"));
    EXPECT_EQ(prompter.asked[2].text, question("寝室", "2027/01/01 09:05"));
    EXPECT_TRUE(QDir(form->recovery.folder()).isEmpty());
}

TEST_F(Recovery, TheFileOfACopyThatRunsIsNotOffered) {
    // Stays in scope to the end of the test, so the file is still held while the offer looks
    // through the folder. leaveRecovery() differs in just this point.
    RecoveryFile running(form->recovery.folder());
    running.write(RecoveryRecord{"居間", at(2, 10, 15), {}, furnished()});
    running.waitUntilWritten();
    const QByteArray bytes = *fileBytes(running.path());
    StderrCapture err;
    form->offerLeftRecoveries();
    EXPECT_TRUE(prompter.asked.empty());
    EXPECT_EQ(fileBytes(running.path()), bytes);
    EXPECT_TRUE(err.text().isEmpty()) << "a running copy's file is nothing to report";
}

TEST_F(Recovery, ThisCopysOwnFileIsNotOffered) {
    drag(0, 900, 500);
    ASSERT_TRUE(ownFileExists());
    form->offerLeftRecoveries();
    EXPECT_TRUE(prompter.asked.empty());
    EXPECT_TRUE(ownFileExists());
}

// --- What may not be offered is left as it is, and reported once.

struct RefusedCase {
    const char* name;
    // Turns the file left at `path` into one that may not be offered; may
    // skip when it cannot be made here.
    std::function<void(Recovery&, const QString& path)> spoil;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class Refused : public Recovery, public ::testing::WithParamInterface<RefusedCase> {};

// Truncates and refills the file in place, which keeps its inode, owner and mode; just the
// contents change. The bytes are on disk when the function returns, because the QFile is closed on
// leaving it.
void rewrite(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

TEST_P(Refused, IsNotOfferedNorTouchedAndIsReportedOnce) {
    const QString path = leaveRecovery(QStringLiteral("居間"), at(2, 10, 15));
    GetParam().spoil(*this, path);
    // GTEST_SKIP inside spoil returns from that lambda alone, so the test has to notice the skip
    // and leave by itself.
    if (IsSkipped()) return;
    struct stat before {};
    // lstat describes the entry itself, which matters for the link case: a link replaced by a copy
    // of its target would pass a check made with stat. The inode number likewise shows a file that
    // was deleted and written anew with the same bytes.
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &before), 0);
    const auto bytes = fileBytes(path);
    const LayoutState layout = LayoutState::of(*form);

    StderrCapture err;
    form->offerLeftRecoveries();
    const QByteArray report = err.text();

    EXPECT_TRUE(prompter.asked.empty()) << "offered";
    expectSameLayout(LayoutState::of(*form), layout);
    struct stat after {};
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &after), 0) << "removed";
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(fileBytes(path), bytes);
    // One newline means one line of report per refused file, and the check after it wants the path
    // in that line.
    EXPECT_EQ(report.count('\n'), 1) << report.constData();
    EXPECT_TRUE(report.contains(QFile::encodeName(path))) << report.constData();
}

const RefusedCase kRefused[] = {
    {"Truncated",
     [](Recovery&, const QString& path) { rewrite(path, fileBytes(path)->chopped(10)); }},
    {"Damaged",
     [](Recovery&, const QString& path) {
         QByteArray bytes = *fileBytes(path);
         // Flips the lowest bit of the fifth byte from the end, so the length stays the same and
         // the damage shows only in the contents.
         bytes[bytes.size() - 5] ^= 1;
         rewrite(path, bytes);
     }},
    {"Empty", [](Recovery&, const QString& path) { rewrite(path, QByteArray()); }},
    {"ReadableByOthers",
     [](Recovery&, const QString& path) {
         ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
     }},
    {"ALinkToAWholeOne",
     [](Recovery& t, const QString& path) {
         // The file the link leads to is whole and has its right mode, so being a link is the one
         // thing left to refuse it for.
         const QString target = t.folder() + QStringLiteral("elsewhere.recovery");
         ASSERT_TRUE(QFile::rename(path, target));
         ASSERT_TRUE(QFile::link(target, path));
     }},
    {"AnotherName",
     [](Recovery& t, const QString& path) {
         // A second hard link leaves contents, mode and owner untouched and just raises the file's
         // link count to 2.
         ASSERT_EQ(::link(QFile::encodeName(path).constData(),
                          QFile::encodeName(t.folder() + QStringLiteral("hard")).constData()),
                   0);
     }},
    {"AnotherUsers",
     [](Recovery&, const QString& path) {
         if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
         ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
     }},
    {"AnotherVersion",
     [](Recovery&, const QString& path) {
         rewrite(path, fileBytes(path)->replace("recovery 1", "recovery 9"));
     }},
    {"NoLayoutOfThisProgram",
     [](Recovery&, const QString& path) {
         // The recovery file is well formed here, but the layout inside stops after its first
         // line, with no window size, room or objects. The refusal must come from reading the
         // layout, beyond the check of the file around it.
         rewrite(path, recoveryFileBytes(RecoveryRecord{
                           "居間", QDateTime::currentDateTimeUtc(), {}, "\"1.1\"\r\n"}));
         ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
     }},
};

INSTANTIATE_TEST_SUITE_P(Table, Refused, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

// A file this user cannot read. Root reads anything, so as root the offer
// is made as nobody, to whom the folder and the file are given.
TEST_F(Recovery, AnUnreadableFileIsNotOfferedAndIsReported) {
    const QString path = leaveRecovery(QStringLiteral("居間"), at(2, 10, 15));
    const QByteArray folder = QFile::encodeName(form->recovery.folder());
    const bool asNobody = ::geteuid() == 0;
    constexpr uid_t kNobody = 65534;
    // The folders have to change hands along with the file. Otherwise the other user might fail to
    // enter or list them, and the test would not get as far as the unreadable file.
    if (asNobody) {
        ASSERT_EQ(::chown(QFile::encodeName(stateFolder()).constData(), kNobody, kNobody), 0);
        ASSERT_EQ(::chown(folder.constData(), kNobody, kNobody), 0);
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kNobody, kNobody), 0);
    }
    // Write permission alone, so that even the owner is refused when opening the file for reading.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0200), 0);
    StderrCapture err;
    if (asNobody) {
        // Changes the effective user alone. The real user stays root, which is what allows the
        // switch back after the offer.
        ASSERT_EQ(::seteuid(kNobody), 0);
    }
    form->offerLeftRecoveries();
    ASSERT_TRUE(!asNobody || ::seteuid(0) == 0);
    const QByteArray report = err.text();
    EXPECT_TRUE(prompter.asked.empty());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(modeOf(path), 0200);
    EXPECT_EQ(report.count('\n'), 1) << report.constData();
    EXPECT_TRUE(report.contains(QFile::encodeName(path))) << report.constData();
}

// --- The end of the session.

TEST_F(Recovery, TheEndOfTheSessionLeavesTheUnsavedLayoutInTheFile) {
    // The layout, whatever happened since the last write, is put on
    // disk whole.
    drag(0, 900, 500);
    // Changes the layout behind the back of the undo history, so the record from the drop is out
    // of date. sessionEnding() has to write the present state instead of relying on the last step.
    form->Text2[1]->setText(QStringLiteral("700"));  // a change from code, no step yet
    form->sessionEnding();
    const auto record = ownRecord();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->layout, form->layoutFileBytes());
    // Comparing with layoutFileBytes() would also pass if both lacked the late change, so the new
    // width is looked for by itself, in the quotes that texts have in the file.
    EXPECT_TRUE(record->layout.contains("\"700\""));

    // The program ends without the close question: the file stays.
    const QString path = ownFile();
    // Destroys the window without close(), so no question is asked. The path was copied
    // beforehand, because ownFile() reads it from the window.
    form.reset();
    EXPECT_TRUE(QFile::exists(path));
}

// What runs it: the window listens for the desktop's session end.
TEST_F(Recovery, TheWindowListensForTheEndOfTheSession) {
    // disconnect() returns true only when it found a connection to remove, which makes it a way to
    // ask whether the window was listening to this signal.
    EXPECT_TRUE(
        QObject::disconnect(qApp, &QGuiApplication::commitDataRequest, form.get(), nullptr));
}

}  // namespace
