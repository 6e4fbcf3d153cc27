/*
 * Writes layout files in the current and the old format, loads them into a form and compares its
 * fields, panels, view marks and questions with what is expected. The Load fixture builds the text
 * line by line, encodes it as CP932 and writes it to the test's folder. Tests then call loadfile
 * directly or go through the Load command, which also puts back the default layout first.
 * Questions are answered from the prompter's queues, so an answer must be queued before the call
 * that asks for it.
 */
#include <sys/stat.h>
#include <QFile>
#include <QImage>

#include "formfixture.h"
#include "layout/rules/palette.h"
#include "layoutfile/rules/cp932.h"
#include "testprobe.h"

namespace {

// The test compares the whole text, so the CR LF breaks between the sentences count as well.
const QString kOldFileQuestion = QString::fromUtf8(
    "古いファイル形式か、違うファイルです。2.0で保存すると1.1では読み込めなくなります。\r\n"
    "念のために部屋の名前（ファイル名）を変更することを推奨します。\r\n"
    "読み込みますか？");

class Load : public FormTest {
protected:
    // Writes `lines` (UTF-8 here) as a CP932 file with CR LF line ends.
    QString writeLayout(const QString& name, const QStringList& lines) {
        // Each line gets its CR LF, the last one too. The text must be encodable in CP932, because
        // the result of toCp932 is dereferenced without a check.
        QString text;
        for (const QString& line : lines) text += line + QStringLiteral("\r\n");
        return writeBytes(name, *toCp932(text));
    }

    // Takes the bytes as they are, for files that are empty or end in the middle of a line. The
    // QFile closes on return, so the loader finds the whole content on disk.
    QString writeBytes(const QString& name, const QByteArray& bytes) {
        const QString path = folder() + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // A 2.0 file: the default layout with the given room line, object lines
    // and view-mark line.
    static QStringList currentFile(const QString& room, const QStringList& objects,
                                   const QString& marks) {
        // The order is fixed: version, the 8175,6090 line, room, objects, marks. The number of
        // objects is left to the caller, which lets a test write a file that is too short.
        QStringList lines{QStringLiteral("\"2.0\""), QStringLiteral("8175,6090"), room};
        lines += objects;
        lines.append(marks);
        return lines;
    }

    static QStringList defaultObjects() {
        QStringList objects;
        for (int i = 0; i < 12; ++i) {
            // Two rows of six, filled from right to left: object 0 is at left 8055 - 615 = 7440
            // and object 5 at 8055 - 6 * 615 = 4365. Object 6 starts again at 7440 with top 375.
            objects.append(QStringLiteral("\"Object\",%1,%2,\"615\",\"375\",1,\"B\",%3")
                               .arg(8055 - (i % 6 + 1) * 615)
                               .arg(i < 6 ? 0 : 375)
                               .arg(InitialPalette[i]));
        }
        return objects;
    }

    void loadThroughMenu(const QString& path) {
        // The command asks for the file while it runs, so the answer has to be waiting. For an old
        // file the caller must queue the yes or no answer as well.
        prompter.fileAnswers.push_back(path);
        form->m_load->trigger();
    }
};

TEST_F(Load, ASavedLayoutLoadsBackTheSame) {
    // An edited layout: names, positions, sizes, visibility, an ellipse,
    // the corner, and view marks off their defaults.
    QImage picture(8, 8, QImage::Format_RGB32);
    // The picture has to be a real file, since the load is later expected to show it and not only
    // to remember its path.
    picture.fill(Qt::red);
    const QString picturePath = folder() + QStringLiteral("floor.png");
    ASSERT_TRUE(picture.save(picturePath));
    form->Text7->setText(QString::fromUtf8("居間"));
    form->roomx = 120;
    form->roomy = 45;
    form->Text4->setText(QStringLiteral("3600"));
    form->Text1[2]->setText(QString::fromUtf8("ベッド"));
    form->Text2[2]->setText(QStringLiteral("1000"));
    form->Text3[2]->setText(QStringLiteral("2000.5"));
    form->Picture1[2]->twips().move(577.5, 770.4);
    form->Check1[4]->setValue(0);
    form->Check1[5]->setValue(2);
    // This press turns object 7 from a box into an ellipse, which is why its tag must be C after
    // loading.
    form->Picture1_MouseDown(7, 2, 1, 0, 0);
    form->m_capt_Click();
    form->m_outline_Click();
    prompter.fileAnswers.push_back(picturePath);
    form->m_pict_Click();
    form->setOuterSize(9000, 6500);
    processEvents();
    // The size is read back after the events have run, so the loaded window is compared with the
    // size the first one really had, whatever became of the 9000 by 6500 asked for.
    const double outerWidth = form->outerWidth(), outerHeight = form->outerHeight();
    // savefile returns false when the save went well.
    ASSERT_FALSE(form->savefile(folder() + QStringLiteral("saved.txt")));

    // Starting again without a file gives a default form, so whatever the checks find below must
    // have come from the saved file.
    start(QString());
    loadThroughMenu(folder() + QStringLiteral("saved.txt"));
    processEvents();

    EXPECT_EQ(form->Text7->text(), QString::fromUtf8("居間"));
    EXPECT_DOUBLE_EQ(form->roomx, 120);
    EXPECT_DOUBLE_EQ(form->roomy, 45);
    // The outline follows from the loaded corner and width: 120 + 3600 = 3720. It is positioned
    // even though the outline is hidden.
    EXPECT_DOUBLE_EQ(form->Line1->x1(), 3720);
    EXPECT_EQ(form->Text1[2]->text(), QString::fromUtf8("ベッド"));
    EXPECT_EQ(form->Text3[2]->text(), QStringLiteral("2000.5"));
    EXPECT_DOUBLE_EQ(form->Picture1[2]->twips().left(), 577.5);
    EXPECT_DOUBLE_EQ(form->Picture1[2]->twips().top(), 770.4);
    EXPECT_DOUBLE_EQ(form->Picture1[2]->twips().width(), 1000);
    EXPECT_EQ(form->Check1[4]->value(), 0);
    EXPECT_TRUE(form->Picture1[4]->isHidden());
    EXPECT_EQ(form->Check1[5]->value(), 2);
    EXPECT_EQ(form->Picture1[7]->tag(), QStringLiteral("C"));
    EXPECT_EQ(form->Picture1[7]->fillColour(), InitialPalette[7]);
    EXPECT_EQ(form->Text1[7]->backgroundColour(), InitialPalette[7]);
    EXPECT_EQ(form->Picture1[3]->tag(), QStringLiteral("B"));
    EXPECT_TRUE(form->m_datavis->checkMark());
    EXPECT_TRUE(form->m_capt->checkMark());
    EXPECT_FALSE(form->m_outline->checkMark());
    EXPECT_FALSE(form->Line1->isVisible());
    EXPECT_TRUE(form->m_pict->checkMark());
    EXPECT_EQ(form->picpath, picturePath);
    EXPECT_TRUE(TestProbe::hasPicture(form->clientArea()));
    EXPECT_DOUBLE_EQ(form->outerWidth(), outerWidth);
    EXPECT_DOUBLE_EQ(form->outerHeight(), outerHeight);
    // Setting a field's text normally marks the layout as changed. A load sets many fields and
    // must still end with the mark off.
    EXPECT_FALSE(form->changed);
}

TEST_F(Load, OldOrForeignFilesAskFirst) {
    // None of these is the current format's first item: an empty file, another version, 2.0
    // without quotes, and 2.0 with a blank before the closing quote.
    for (const QByteArray& start :
         {QByteArray(), QByteArray("\"1.1\"\r\n"), QByteArray("2.0\r\n"), QByteArray("\"2.0 \"")}) {
        SCOPED_TRACE(start.toStdString());
        // The list of questions is emptied for each file. Otherwise the second round would find
        // two entries and the count of one would fail.
        prompter.asked.clear();
        prompter.messageAnswers.push_back(kAnswerNo);
        const QString path = writeBytes(QStringLiteral("old.txt"), start);
        form->Text7->setText(QStringLiteral("Kept"));
        form->loadfile(path);
        ASSERT_EQ(prompter.asked.size(), 1u);
        EXPECT_EQ(prompter.asked[0].text, kOldFileQuestion);
        EXPECT_EQ(prompter.asked[0].buttons, MessageButtons::YesNo);
        EXPECT_TRUE(prompter.asked[0].title.isEmpty());
        EXPECT_EQ(form->Text7->text(), QStringLiteral("Kept"));  // No: nothing read
    }
}

TEST_F(Load, NoToTheOldFileQuestionThroughLoadLeavesTheDefaults) {
    const QString path =
        writeBytes(QStringLiteral("old.txt"), "\"Den\",9000,7000,\"1\",\"2\",0\r\n");
    // This edit shows that the Load command resets the layout even when the answer is No: the
    // width goes back to 615 although nothing is read from the file.
    form->Text2[0]->setText(QStringLiteral("900"));
    prompter.messageAnswers.push_back(kAnswerNo);
    loadThroughMenu(path);
    EXPECT_EQ(form->Text2[0]->text(), QStringLiteral("615"));
    EXPECT_EQ(form->Text4->text(), QStringLiteral("3000"));
    EXPECT_FALSE(form->changed);
    EXPECT_TRUE(QFile(path).remove());  // nothing holds the file open
}

TEST_F(Load, OldFilesLoadTheirObjectsEllipsesAndVisibility) {
    // An old file has no version line and starts with the room's name. Its object lines hold
    // neither shape nor visibility: the shape comes from the name, and visibility from one last
    // line with twelve items.
    QStringList lines{QStringLiteral("\"Den\",9000,7000,\"3300\",\"2200\",0")};
    for (int i = 0; i < 12; ++i) {
        // The mark (○) in the name makes object 1 an ellipse. The name itself is kept whole, mark
        // included.
        const QString name = i == 1 ? QString::fromUtf8("Bed(○)") : QStringLiteral("Thing");
        // The palette is used in reverse, so object 0 gets entry 11 and no object gets the entry
        // it has by default.
        lines.append(QStringLiteral("%1,%2,\"%3\",\"500\",\"300\",%4")
                         .arg(100 * i)
                         .arg(50 * i)
                         .arg(name)
                         .arg(InitialPalette[11 - i]));
    }
    // Visibility items: booleans, numbers, a word that cannot be compared.
    lines.append(QStringLiteral("#TRUE#,#FALSE#,1,0,-1,2,yes,,1,1,1,1"));
    // Expected check box values, item by item. -1 and the word yes both end as 1, the empty item
    // as 0, and 2 stays 2, the greyed state.
    const std::array<int, 12> visibility = {1, 0, 1, 0, 1, 2, 1, 0, 1, 1, 1, 1};
    prompter.messageAnswers.push_back(kAnswerYes);
    form->loadfile(writeLayout(QStringLiteral("den.txt"), lines));

    EXPECT_EQ(form->Text7->text(), QStringLiteral("Den"));
    EXPECT_EQ(form->Text4->text(), QStringLiteral("3300"));
    EXPECT_DOUBLE_EQ(form->roomx, 15);  // 1.1 files hold no corner
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(form->Picture1[i]->twips().left(), 100 * i);
        EXPECT_DOUBLE_EQ(form->Picture1[i]->twips().top(), 50 * i);
        EXPECT_EQ(form->Text2[i]->text(), QStringLiteral("500"));
        EXPECT_EQ(form->Text1[i]->backgroundColour(), InitialPalette[11 - i]);
        EXPECT_EQ(form->Check1[i]->value(), visibility[i]);
        EXPECT_EQ(form->Picture1[i]->tag(), i == 1 ? QStringLiteral("C") : QStringLiteral("B"));
    }
    EXPECT_EQ(form->Text1[1]->text(), QString::fromUtf8("Bed(○)"));
    EXPECT_FALSE(form->changed);
}

// A loaded ellipse carries its colour in its fill, on the window's own
// background, exactly as one the user made: the colour is assigned before
// the shape is toggled, in both formats.
class LoadedEllipse : public Load, public ::testing::WithParamInterface<bool> {};

TEST_P(LoadedEllipse, IsFilledWithItsColourOnTheWindowsBackground) {
    const bool oldFormat = GetParam();
    constexpr ColourValue kColour = 8438015;
    QStringList lines;
    if (oldFormat) {
        lines.append(QStringLiteral("\"Den\",9000,7000,\"3300\",\"2200\",0"));
        for (int i = 0; i < 12; ++i) {
            lines.append(QStringLiteral("%1,0,\"%2\",\"500\",\"300\",%3")
                             .arg(100 * i)
                             .arg(i == 1 ? QString::fromUtf8("Bed(○)") : QStringLiteral("Thing"))
                             .arg(i == 1 ? kColour : InitialPalette[i]));
        }
        lines.append(QStringLiteral("1,1,1,1,1,1,1,1,1,1,1,1"));
        // Only the old format asks before it reads, so only this branch needs an answer.
        prompter.messageAnswers.push_back(kAnswerYes);
    } else {
        QStringList objects = defaultObjects();
        objects[1] = QStringLiteral("\"Bed\",6825,0,\"615\",\"375\",1,\"C\",%1").arg(kColour);
        lines = currentFile(QStringLiteral("\"Den\",15,15,\"3000\",\"2000\""), objects,
                            QStringLiteral("#TRUE#,#FALSE#,#TRUE#,#FALSE#,\"\""));
    }
    form->loadfile(writeLayout(QStringLiteral("ellipse.txt"), lines));

    const Panel& ellipse = *form->Picture1[1];
    EXPECT_EQ(ellipse.tag(), QStringLiteral("C"));
    // Had the colour been assigned after the toggle, this background could not be relied on to
    // match the window's, so it is checked apart from the fill.
    EXPECT_EQ(ellipse.backgroundColour(), form->clientArea().backgroundColour());
    EXPECT_EQ(ellipse.fillColour(), kColour);
    EXPECT_EQ(ellipse.borderStyle(), BorderStyle::None);
    EXPECT_EQ(form->Text1[1]->backgroundColour(), kColour);
    // A box next to it keeps its colour as its background.
    EXPECT_EQ(form->Picture1[2]->backgroundColour(), InitialPalette[2]);
}

INSTANTIATE_TEST_SUITE_P(BothFormats, LoadedEllipse, ::testing::Bool(), [](const auto& info) {
    return info.param ? "OldFormat" : "CurrentFormat";
});

TEST_F(Load, PictureMarkWithNoPathEndsWithoutAPicture) {
    form->loadfile(
        writeLayout(QStringLiteral("a.txt"),
                    currentFile(QStringLiteral("\"A\",15,15,\"3000\",\"2000\""), defaultObjects(),
                                QStringLiteral("#TRUE#,#FALSE#,#TRUE#,#TRUE#,\"\""))));
    // The mark in the file is on, but with an empty path there is nothing to show, so it must end
    // up off.
    EXPECT_FALSE(form->m_pict->checkMark());
    EXPECT_TRUE(form->picpath.isEmpty());
    EXPECT_FALSE(TestProbe::hasPicture(form->clientArea()));
}

TEST_F(Load, AMissingPictureKeepsItsMarkAndPath) {
    const QString missing = folder() + QStringLiteral("gone.png");
    form->loadfile(writeLayout(
        QStringLiteral("a.txt"),
        currentFile(QStringLiteral("\"A\",15,15,\"3000\",\"2000\""), defaultObjects(),
                    QStringLiteral("#TRUE#,#FALSE#,#TRUE#,#TRUE#,\"%1\"").arg(missing))));
    // Unlike an empty path, a path to a file that is gone leaves the mark on and the path as
    // loaded. Only the picture itself is absent.
    EXPECT_TRUE(form->m_pict->checkMark());
    EXPECT_EQ(form->picpath, missing);
    EXPECT_FALSE(TestProbe::hasPicture(form->clientArea()));
    EXPECT_FALSE(form->changed);
}

TEST_F(Load, AFileCutShortReusesWhatTheHoldersKept) {
    QStringList objects = defaultObjects().mid(0, 6);
    // Object 5 is the last one in the file. Its name, shape and colour are set apart from the
    // defaults, so that its values can be recognised in the objects after it.
    objects[5] = QStringLiteral("\"Desk\",4365,0,\"615\",\"375\",1,\"C\",16448");
    QStringList lines = currentFile(QStringLiteral("\"A\",15,15,\"3000\",\"2000\""), objects, {});
    // Without this, writeLayout would write the empty marks as a blank line and the file would not
    // end right after object 5.
    lines.removeLast();
    form->loadfile(writeLayout(QStringLiteral("cut.txt"), lines));
    // Reading past the end leaves the last values in place, so objects 6 to 11 all become copies
    // of object 5, stacked at 4365, 0.
    for (int i = 6; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(form->Text1[i]->text(), QStringLiteral("Desk"));
        EXPECT_DOUBLE_EQ(form->Picture1[i]->twips().left(), 4365);
        EXPECT_DOUBLE_EQ(form->Picture1[i]->twips().top(), 0);
        EXPECT_EQ(form->Picture1[i]->tag(), QStringLiteral("C"));
        EXPECT_EQ(form->Text1[i]->backgroundColour(), 16448u);
    }
    // The view marks then test Desk, 4365, 0 and "615": a name that is no
    // number hides the data panel, a top of 0 hides the outline.
    EXPECT_FALSE(form->m_datavis->checkMark());
    EXPECT_TRUE(form->Frame1->isHidden());
    // Neither 4365 nor "615" turns a mark on, so captions and picture stay off. A word in the
    // captions' place does turn them on, as the next test shows.
    EXPECT_FALSE(form->m_capt->checkMark());
    EXPECT_FALSE(form->m_outline->checkMark());
    EXPECT_FALSE(form->m_pict->checkMark());
    EXPECT_FALSE(form->changed);
}

TEST_F(Load, AWordWhereAViewMarkBelongsTurnsItOver) {
    form->loadfile(
        writeLayout(QStringLiteral("a.txt"),
                    currentFile(QStringLiteral("\"A\",15,15,\"3000\",\"2000\""), defaultObjects(),
                                QStringLiteral("yes,no,#TRUE#,#FALSE#,\"\""))));
    EXPECT_FALSE(form->m_datavis->checkMark());  // yes: the test fails, so it hides
    EXPECT_TRUE(form->m_capt->checkMark());      // no: likewise, captions on
    // The third mark is a proper #TRUE# and is read as usual: the two words before it affect only
    // their own marks.
    EXPECT_TRUE(form->m_outline->checkMark());
}

TEST_F(Load, BadValuesSkipTheirStepOnly) {
    QStringList objects = defaultObjects();
    // A left that is no number, a visibility out of range, a colour too big.
    objects[0] = QStringLiteral("\"Chair\",\"left\",120,\"615\",\"375\",7,\"B\",99999999999");
    form->loadfile(
        writeLayout(QStringLiteral("bad.txt"),
                    currentFile(QStringLiteral("\"A\",\"corner\",30,\"3000\",\"2000\""), objects,
                                QStringLiteral("#TRUE#,#FALSE#,#TRUE#,#FALSE#,\"\""))));
    EXPECT_DOUBLE_EQ(form->roomx, 15);  // the corner keeps its default
    // The corner's two values are taken separately: the word in the first is skipped, and the 30
    // after it still counts.
    EXPECT_DOUBLE_EQ(form->roomy, 30);
    EXPECT_EQ(form->Text1[0]->text(), QStringLiteral("Chair"));
    // The left stays at its default, 8055 - 615 = 7440, while the top from the same line, 120, is
    // applied.
    EXPECT_DOUBLE_EQ(form->Picture1[0]->twips().left(), 7440);
    EXPECT_DOUBLE_EQ(form->Picture1[0]->twips().top(), 120);
    // A check box value of 7 does not exist, so the box keeps the 1 it had. The colour likewise
    // stays at the palette's entry.
    EXPECT_EQ(form->Check1[0]->value(), 1);
    EXPECT_EQ(form->Text1[0]->backgroundColour(), InitialPalette[0]);
}

TEST_F(Load, WhileMaximizedTheWindowStaysSo) {
    form->setWindowState(Qt::WindowMaximized);
    // The window must really be maximized before the load starts. The file brings a window size
    // too, and applying it must not end that state.
    processEvents();
    form->loadfile(
        writeLayout(QStringLiteral("a.txt"),
                    currentFile(QStringLiteral("\"A\",15,15,\"3000\",\"2000\""), defaultObjects(),
                                QStringLiteral("#TRUE#,#FALSE#,#TRUE#,#FALSE#,\"\""))));
    processEvents();
    EXPECT_EQ(form->stateValue(), WindowStateValue::Maximized);
    EXPECT_EQ(form->Text7->text(), QStringLiteral("A"));
}

TEST_F(Load, FilesThatCannotBeOpenedLoadNothingAndSayNothing) {
    const QString fifo = folder() + QStringLiteral("pipe.txt");
    // Opening a pipe for reading normally waits until someone writes to it. A loader that opened
    // this one like a plain file would hang here instead of failing.
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    for (const QString& path : {folder() + QStringLiteral("missing.txt"), folder(), fifo}) {
        SCOPED_TRACE(path.toStdString());
        form->Text7->setText(QStringLiteral("Kept"));
        form->loadfile(path);
        EXPECT_EQ(form->Text7->text(), QStringLiteral("Kept"));
    }
    // An empty file leads to the old file question, but a path that cannot be opened must not.
    // This covers all three paths at once.
    EXPECT_TRUE(prompter.asked.empty());
    // Through Load, the layout is the fresh default all the same.
    form->Text2[0]->setText(QStringLiteral("900"));
    loadThroughMenu(folder() + QStringLiteral("missing.txt"));
    EXPECT_EQ(form->Text2[0]->text(), QStringLiteral("615"));
}

TEST_F(Load, CancellingLoadChangesNothing) {
    form->Text2[0]->setText(QStringLiteral("900"));
    // An empty optional stands for a cancelled dialog.
    prompter.fileAnswers.push_back(std::nullopt);
    form->m_load->trigger();
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.asked[0].kind, ScriptedPrompter::Question::OpenFile);
    EXPECT_EQ(prompter.asked[0].text, folder() + QStringLiteral("*.txt"));
    // The reset to defaults comes only after a file has been chosen, so the edit survives the
    // cancel and the layout still counts as changed.
    EXPECT_EQ(form->Text2[0]->text(), QStringLiteral("900"));
    EXPECT_TRUE(form->changed);
}

TEST_F(Load, TheCommandLineNamesAFileToLoadAtStartUp) {
    const QString path = writeLayout(
        QStringLiteral("start.txt"),
        currentFile(QStringLiteral("\"Study\",15,15,\"2500\",\"2000\""), defaultObjects(),
                    QStringLiteral("#TRUE#,#FALSE#,#TRUE#,#FALSE#,\"\"")));
    start(path);
    EXPECT_EQ(form->Text7->text(), QStringLiteral("Study"));
    // The default width is 3000, so 2500 can only come from the file.
    EXPECT_EQ(form->Text4->text(), QStringLiteral("2500"));
    EXPECT_FALSE(form->changed);
    // Quotes are part of the command line, so the quoted path opens nothing.
    start(QLatin1Char('"') + path + QLatin1Char('"'));
    EXPECT_NE(form->Text7->text(), QStringLiteral("Study"));
    // The default width, not the file's 2500, shows that nothing was read.
    EXPECT_EQ(form->Text4->text(), QStringLiteral("3000"));
}

}  // namespace
